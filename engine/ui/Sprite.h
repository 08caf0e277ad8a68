#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A picture: a whole picture by resource path, or a named entry of an atlas.
class Sprite : public Widget {
    NC_COMPONENT(Sprite, Widget)
public:
    std::string picture;     // resource path of a picture, used when no atlas is set
    std::string atlas;       // resource path of an atlas
    std::string spriteName;  // entry of the atlas

    // A filled sprite (a gauge) draws only this part of itself, left to right.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = amount > 0 ? (amount < 1 ? amount : 1) : 0; }

    void setAtlas(const std::string& atlasPath) { atlas = atlasPath; }
    void setSpriteName(const std::string& name) { spriteName = name; }

    void readFields(Fields& fields) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
