#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine {

class TextDrawer;

// What a missing picture is drawn as: a box of a colour of its own with its
// path written on it. Each box is drawn once into a texture of its size and
// colour and kept while it is drawn, so a screen of placeholders costs a copy
// a box rather than a fill, an outline and text at every frame.
class PlaceholderBoxes {
public:
    PlaceholderBoxes(SDL_Renderer* renderer, TextDrawer& text);
    ~PlaceholderBoxes();
    PlaceholderBoxes(const PlaceholderBoxes&) = delete;
    PlaceholderBoxes& operator=(const PlaceholderBoxes&) = delete;

    // The colour a missing picture's box is drawn in.
    static Color colorOf(std::string_view path);

    // Draws the box for `path` over `box` (screen pixels), its colour times `tint`.
    void draw(std::string_view path, const SDL_FRect& box, Color tint, float alpha);

    void endFrame(std::uint64_t frame);
    // Boxes kept as textures.
    std::size_t keptBoxes() const;

private:
    struct Box {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* texture(std::string_view path, int width, int height, Color fill);
    void paint(std::string_view path, const SDL_FRect& box, Color fill, float alpha);

    SDL_Renderer* renderer_;
    TextDrawer& text_;
    bool keepsTextures_ = false;
    std::uint64_t frame_ = 0;
    std::map<std::string, Box, std::less<>> boxes_;
};

}  // namespace engine
