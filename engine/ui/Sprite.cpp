/*
 * Loads a picture widget's fields and keeps its fill amount within range, whether it comes from
 * data or from code.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(Sprite, methodArgs("setSpriteName", &Sprite::setSpriteNameByName))
NC_REGISTER_COMPONENT(Sprite)

void Sprite::readFields(Fields& fields) {
    Widget::readFields(fields);
    fields.read("picture", picture);
    fields.read("atlas", atlas);
    fields.read("spriteName", spriteName);
    fields.read("fillDirection", fillDirection);
    // Goes through a local and the setter so that loaded values are clamped too: 1.5 becomes 1.
    float fill = fillAmount_;
    fields.read("fillAmount", fill);
    setFillAmount(fill);
}

void Sprite::setFillAmount(float amount) {
    // NaN is caught first because std::clamp would hand it back unchanged.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Sprite::setSpriteNameByName(const Args& args) { spriteName = args.empty() ? std::string() : args.front(); }

}  // namespace engine
