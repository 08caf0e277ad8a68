/*
 * Draws a labelled, coloured box in place of a missing picture. draw() derives the colour from the
 * path, then asks texture() for a kept copy; until there is one it paints the box directly, and
 * texture() uses the same paint() to fill a new copy. Uses are stamped with the number last given
 * to endFrame, which must grow by one a frame for boxes to be kept at all. The renderer and the
 * text drawer are borrowed and have to outlive this object.
 */
#include "engine/backend/sdl/PlaceholderBoxes.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/TextDrawer.h"

namespace engine {

namespace {

constexpr int placeholderTextSize = 16;
constexpr float inset = 4;
constexpr std::uint64_t boxKeepFrames = 30;
constexpr std::uint64_t boxSweepEvery = 30;
constexpr int largestKeptBox = 4096;

// Clamped first, since a tint may push a channel past 1; 0.5 becomes 128.
Uint8 boxByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// Expects a hue from 0 up to 360. Hue 90 with saturation 0.55 and value 0.85 gives c = 0.4675, x =
// 0.23375 and m = 0.3825, so red is 0.61625, green 0.85 and blue 0.3825.
Color fromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float x = c * (1 - std::abs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60) { r = c; g = x; }
    else if (hue < 120) { r = x; g = c; }
    else if (hue < 180) { g = c; b = x; }
    else if (hue < 240) { g = x; b = c; }
    else if (hue < 300) { r = x; b = c; }
    else { r = c; b = x; }
    return {r + m, g + m, b + m, 1};
}

// The colour goes in as bytes, so fills that would look the same share one texture. Opacity is
// left out because it is applied when the copy is drawn. The path comes last, where no character
// in it can be mistaken for a number field.
std::string keyOf(std::string_view path, int width, int height, Color fill) {
    std::string key = std::to_string(width) + 'x' + std::to_string(height) + ':' + std::to_string(boxByte(fill.r)) +
                      ',' + std::to_string(boxByte(fill.g)) + ',' + std::to_string(boxByte(fill.b)) + ':';
    key.append(path);
    return key;
}

}  // namespace

PlaceholderBoxes::PlaceholderBoxes(SDL_Renderer* renderer, TextDrawer& text) : renderer_(renderer), text_(text) {
    SDL_RendererInfo info{};
    keepsTextures_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

PlaceholderBoxes::~PlaceholderBoxes() {
    for (auto& [key, box] : boxes_) {
        if (box.texture != nullptr) SDL_DestroyTexture(box.texture);
    }
}

Color PlaceholderBoxes::colorOf(std::string_view path) {
    // A 32-bit FNV-1a hash: a path has the same colour in every run, though two paths may share
    // one. The multiplication is meant to wrap, and the cast keeps bytes above 127 from being
    // sign-extended.
    std::uint32_t hash = 2166136261u;
    for (char c : path) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return fromHsv(static_cast<float>(hash % 360), 0.55f, 0.85f);
}

void PlaceholderBoxes::draw(std::string_view path, const SDL_FRect& box, Color tint, float alpha) {
    const Color base = colorOf(path);
    const Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
    const int width = static_cast<int>(std::lround(box.w)), height = static_cast<int>(std::lround(box.h));
    if (width <= 0 || height <= 0) return;
    SDL_Texture* kept = texture(path, width, height, fill);
    if (kept == nullptr) {
        paint(path, box, fill, alpha);
        return;
    }
    const Uint8 opacity = boxByte(alpha);
    // The texture is shared by every draw of this box, so blend mode and opacity are set each
    // time. At full opacity, blending is skipped.
    SDL_SetTextureBlendMode(kept, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(kept, opacity);
    // Whole pixels, at the texture's own size: a plain copy, never a scaled one.
    const SDL_FRect at{std::round(box.x), std::round(box.y), static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(renderer_, kept, nullptr, &at);
}

SDL_Texture* PlaceholderBoxes::texture(std::string_view path, int width, int height, Color fill) {
    if (!keepsTextures_ || width > largestKeptBox || height > largestKeptBox) return nullptr;
    const std::string key = keyOf(path, width, height, fill);
    auto it = boxes_.find(key);
    if (it == boxes_.end()) {
        // A box seen once may be growing or fading in colour: it is kept from its second frame on.
        boxes_.emplace(key, Box{nullptr, frame_});
        return nullptr;
    }
    Box& box = it->second;
    // Only a box also asked for in the frame before gets its texture. A second request within one
    // frame does not count, and after a gap the wait starts again.
    if (box.texture == nullptr && box.lastUsed + 1 == frame_) {
        // No alpha channel: faded, it blends by one alpha for all, SDL's fast path.
        box.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (box.texture != nullptr) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            SDL_SetRenderTarget(renderer_, box.texture);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            // Painted at the origin and fully opaque, so one texture serves every position and
            // fade.
            paint(path, {0, 0, static_cast<float>(width), static_cast<float>(height)}, fill, 1);
            SDL_SetRenderTarget(renderer_, previous);
        }
    }
    box.lastUsed = frame_;
    return box.texture;
}

void PlaceholderBoxes::paint(std::string_view path, const SDL_FRect& box, Color fill, float alpha) {
    SDL_SetRenderDrawColor(renderer_, boxByte(fill.r), boxByte(fill.g), boxByte(fill.b), boxByte(alpha));
    SDL_RenderFillRectF(renderer_, &box);
    SDL_SetRenderDrawColor(renderer_, boxByte(fill.r * 0.5f), boxByte(fill.g * 0.5f), boxByte(fill.b * 0.5f), boxByte(alpha));
    SDL_RenderDrawRectF(renderer_, &box);
    // With 8 pixels or less either way, the insets leave no room for text.
    if (box.w <= 2 * inset || box.h <= 2 * inset) return;
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    TextStyle style;
    style.pixelSize = placeholderTextSize;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    // Dark text on light boxes and light on dark: a pure green hue has a luminance of about 0.66
    // and gets black, a pure blue one about 0.44 and gets white.
    style.color = luminance > 0.55f ? Color{0, 0, 0, alpha} : Color{1, 1, 1, alpha};
    style.wrapPixels = box.w - 2 * inset;
    // A long path in a small box stays inside it.
    const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                        static_cast<int>(box.h)};
    SDL_RenderSetClipRect(renderer_, &clip);
    text_.draw(path, style, {box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset});
    // Clipping is switched off, not put back, so a caller's own clip rectangle does not survive
    // this call.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::size_t PlaceholderBoxes::keptBoxes() const {
    return static_cast<std::size_t>(
        std::count_if(boxes_.begin(), boxes_.end(), [](const auto& entry) { return entry.second.texture != nullptr; }));
}

void PlaceholderBoxes::endFrame(std::uint64_t frame) {
    frame_ = frame;
    if (frame % boxSweepEvery != 0) return;
    std::erase_if(boxes_, [&](auto& entry) {
        // Adding to the stamp avoids an unsigned subtraction that could wrap. At frame 60 a box
        // last stamped 29 goes and one stamped 30 stays; entries that never got a texture are
        // dropped by the same rule.
        if (entry.second.lastUsed + boxKeepFrames >= frame) return false;
        if (entry.second.texture != nullptr) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
