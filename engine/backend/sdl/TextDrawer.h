#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/Label.h"

namespace engine {

class Fonts;

struct TextStyle {
    int pixelSize = 28;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    TextEffect effect = TextEffect::None;
    Color color;
    Color effectColor{0, 0, 0, 1};
    float wrapPixels = 0;  // 0: no wrapping
    float lineSpacing = 0;  // pixels added between lines

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Lays text out in lines and draws them. Each rendered line is kept as a
// texture while it is drawn, so a text that stays on screen is rendered once.
class TextDrawer {
public:
    TextDrawer(SDL_Renderer* renderer, Fonts& fonts);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Draws the text within a box of screen pixels.
    void draw(std::string_view text, const TextStyle& style, const SDL_FRect& box);
    // The lines the text breaks into; empty when there is no font.
    const std::vector<std::string>& layout(std::string_view text, int pixelSize, float wrapPixels);

    // Forgets what has not been drawn for a while.
    void endFrame(std::uint64_t frame);
    void clear();

    std::uint64_t renderedLines() const { return renderedLines_; }
    std::size_t cachedLines() const { return lines_.size(); }

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Layout {
        std::vector<std::string> lines;
        std::uint64_t lastUsed = 0;
    };

    const Line* line(const std::string& text, int pixelSize, int outline);
    void drawLine(const Line& line, float x, float y, Color color);
    std::vector<std::string> wrap(std::string_view paragraph, int pixelSize, float wrapPixels);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::uint64_t frame_ = 0;
    std::uint64_t renderedLines_ = 0;
    std::map<std::string, Line, std::less<>> lines_;
    std::map<std::string, Layout, std::less<>> layouts_;
};

}  // namespace engine
