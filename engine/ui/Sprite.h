#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

enum class FillDirection { Horizontal = 0, Vertical = 1 };

// A picture: a whole picture by resource path, or a named entry of an atlas.
// With an atlas set, an empty entry name draws nothing; with neither an atlas
// nor a picture nothing is drawn either.
class Sprite : public Widget {
    NC_COMPONENT(Sprite, Widget)
public:
    std::string picture;     // resource path of a picture, used when no atlas is set
    std::string atlas;       // resource path of an atlas
    std::string spriteName;  // entry of the atlas
    // A gauge fills from the left (horizontal) or from the bottom (vertical).
    FillDirection fillDirection = FillDirection::Horizontal;

    void setAtlas(const std::string& atlasPath) { atlas = atlasPath; }
    void setSpriteName(const std::string& name) { spriteName = name; }
    void setPicture(const std::string& path) { picture = path; }

    // The part of the picture shown, always within 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void readFields(Fields& fields) override;

private:
    void setSpriteNameByName(const Args& args);

    float fillAmount_ = 1.0f;
};

}  // namespace engine
