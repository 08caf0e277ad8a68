/*
 * Loads a text widget's fields on top of those of Widget, and lets its text be set through an
 * argument list.
 */
#include "engine/ui/Label.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(Label, engine::methodArgs("setText", &Label::setText))
NC_REGISTER_COMPONENT(Label)

void Label::readFields(Fields& fields) {
    Widget::readFields(fields);
    fields.read("text", text);
    fields.read("fontSize", fontSize);
    fields.read("align", align);
    fields.read("verticalAlign", verticalAlign);
    fields.read("effect", effect);
    fields.read("effectColor", effectColor);
    fields.read("wrapWidth", wrapWidth);
    fields.read("spacingY", spacingY);
}

// Only the first argument is used, and an empty list clears the text.
void Label::setText(const Args& args) { text = args.empty() ? std::string() : args.front(); }

}  // namespace engine
