#include "engine/ui/Sprite.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(Sprite)
NC_REGISTER_COMPONENT(Sprite)

void Sprite::readFields(Fields& fields) {
    Widget::readFields(fields);
    fields.read("picture", picture);
    fields.read("atlas", atlas);
    fields.read("spriteName", spriteName);
    float fill = fillAmount_;
    fields.read("fillAmount", fill);
    setFillAmount(fill);
}

}  // namespace engine
