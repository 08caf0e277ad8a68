#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/TextDrawer.h"
#include "engine/scene/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

// One thing a frame draws, with everything its pixels depend on; two frames
// whose lists are equal look the same, so the second need not be drawn.
struct DrawItem {
    enum class Kind { Picture, AtlasEntry, Text };

    Kind kind = Kind::Picture;
    std::string path;  // the picture, or the atlas
    std::string name;  // the atlas entry
    std::string text;
    SDL_FRect box{};   // screen pixels, before a fill cuts it
    Color color;       // the widget's colour times the tint
    Color tint;        // what a pressed button adds
    float alpha = 1;   // everything above it times its own
    float fill = 1;
    FillDirection fillDirection = FillDirection::Horizontal;
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    TextStyle style;

    friend bool operator==(const DrawItem& a, const DrawItem& b) {
        return a.kind == b.kind && a.box.x == b.box.x && a.box.y == b.box.y && a.box.w == b.box.w &&
               a.box.h == b.box.h && a.color == b.color && a.tint == b.tint && a.alpha == b.alpha &&
               a.fill == b.fill && a.fillDirection == b.fillDirection && a.angle == b.angle && a.flip == b.flip &&
               a.style == b.style && a.path == b.path && a.name == b.name && a.text == b.text;
    }
};

using DrawList = std::vector<DrawItem>;

}  // namespace engine
