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

    void setAtlas(const std::string& atlasPath) { atlas = atlasPath; }
    void setSpriteName(const std::string& name) { spriteName = name; }

    void readFields(Fields& fields) override;
};

}  // namespace engine
