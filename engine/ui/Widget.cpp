/*
 * Loads a widget's stored fields over its defaults, after letting the Component base read its own.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(Widget)

void Widget::readFields(Fields& fields) {
    Component::readFields(fields);
    fields.read("depth", depth);
    fields.read("size", size);
    fields.read("color", color);
    fields.read("renderQueue", renderQueue);
}

}  // namespace engine
