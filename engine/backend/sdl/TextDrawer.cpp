/*
 * Breaks text into lines, renders each line in white and tints it while drawing. draw() gets its
 * lines from layout(), which has wrap() break each paragraph, and then asks line() for a texture
 * per line. Both results are cached under size and text and stamped with frame_, which endFrame()
 * sets before it sweeps out old entries. The textures belong to lines_, so the SDL renderer has to
 * outlive this object.
 */
#include "engine/backend/sdl/TextDrawer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/media/Fonts.h"

namespace engine {

namespace {

// Lines and layouts not drawn for this many frames are let go.
constexpr std::uint64_t textKeepFrames = 120;
// Entries can stay longer than textKeepFrames, since they are checked at sweeps: one last drawn at
// frame 30 survives the sweep at 120 and goes at 180.
constexpr std::uint64_t textSweepEvery = 60;

// Bytes of the UTF-8 code point starting at `at`; a broken byte counts alone.
std::size_t codePointLength(std::string_view s, std::size_t at) {
    // The top bits of the first byte give the length: 0xE3 starts a sequence of three. One that is
    // cut short or has a wrong following byte counts as a single byte, so wrap() moves on by at
    // least one and stays inside the text.
    const auto lead = static_cast<unsigned char>(s[at]);
    std::size_t length = 1;
    if ((lead >> 5) == 0x6) length = 2;
    if ((lead >> 4) == 0xE) length = 3;
    if ((lead >> 3) == 0x1E) length = 4;
    if (at + length > s.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(s[at + i]) >> 6) != 0x2) return 1;
    }
    return length;
}

int textWidth(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    // A failed measurement also gives 0, which wrap() takes as fitting.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

std::string keyOf(int pixelSize, int second, std::string_view text) {
    // The numbers come first, each closed by a colon, so text that itself starts with digits
    // cannot be mistaken for another size. The second number is the outline for lines and the wrap
    // width for layouts.
    std::string key = std::to_string(pixelSize) + ':' + std::to_string(second) + ':';
    key.append(text);
    return key;
}

template <class Map>
void forgetOld(Map& map, std::uint64_t frame, auto release) {
    std::erase_if(map, [&](auto& entry) {
        // Added on the left instead of subtracted on the right: the numbers are unsigned, and
        // frame - 120 would wrap during the first frames.
        if (entry.second.lastUsed + textKeepFrames >= frame) return false;
        release(entry.second);
        return true;
    });
}

}  // namespace

TextDrawer::TextDrawer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

TextDrawer::~TextDrawer() { clear(); }

void TextDrawer::clear() {
    for (auto& [key, line] : lines_) {
        if (line.texture != nullptr) SDL_DestroyTexture(line.texture);
    }
    lines_.clear();
    layouts_.clear();
}

void TextDrawer::endFrame(std::uint64_t frame) {
    frame_ = frame;
    if (frame % textSweepEvery != 0) return;
    forgetOld(lines_, frame, [](const Line& line) {
        if (line.texture != nullptr) SDL_DestroyTexture(line.texture);
    });
    forgetOld(layouts_, frame, [](const Layout&) {});
}

std::vector<std::string> TextDrawer::wrap(std::string_view paragraph, int pixelSize, float wrapPixels) {
    TTF_Font* font = fonts_.get(pixelSize);
    // Without a wrap width or a font the paragraph comes back as one line.
    if (wrapPixels <= 0 || font == nullptr) return {std::string(paragraph)};
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t length = codePointLength(paragraph, at);
        const std::string_view glyph = paragraph.substr(at, length);
        at += length;
        std::string candidate = current;
        candidate.append(glyph);
        // The first code point of a line is taken whatever its width, so a width narrower than one
        // glyph still makes progress.
        if (current.empty() || textWidth(font, candidate) <= wrapPixels) {
            current = std::move(candidate);
            continue;
        }
        // A space that no longer fits ends the line and is dropped, so the next line does not
        // begin with it.
        if (glyph == " ") {
            lines.push_back(std::move(current));
            current.clear();
            continue;
        }
        // Words break at their last space; text without spaces (Japanese) breaks anywhere.
        const std::size_t space = current.rfind(' ');
        // A break at a space in first place would push an empty line, so that case breaks before
        // the glyph too.
        if (space == std::string::npos || space == 0) {
            lines.push_back(std::move(current));
            current = std::string(glyph);
        } else {
            // With "one two thr" so far and an "e" that does not fit, "one two" is pushed and
            // "thre" goes on.
            lines.push_back(current.substr(0, space));
            current = current.substr(space + 1);
            current.append(glyph);
        }
    }
    // Pushed even when empty, which gives a blank paragraph its line.
    lines.push_back(std::move(current));
    return lines;
}

const std::vector<std::string>& TextDrawer::layout(std::string_view text, int pixelSize, float wrapPixels) {
    // The wrap width is rounded for the key, so widths that round to the same pixel share one
    // layout.
    const std::string key = keyOf(pixelSize, static_cast<int>(std::lround(wrapPixels)), text);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        Layout made;
        std::size_t start = 0;
        // The comparison includes the end of the text, so "a\n" gives two lines, "a" and an empty
        // one. An empty text gives one empty line.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view paragraph = text.substr(start, end - start);
            // Text with Windows line ends leaves a carriage return before each break, which would
            // otherwise be drawn as a glyph.
            if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
            for (auto& line : wrap(paragraph, pixelSize, wrapPixels)) made.lines.push_back(std::move(line));
            start = end + 1;
        }
        it = layouts_.emplace(key, std::move(made)).first;
    }
    // The stamp keeps the layout through later sweeps. The returned reference points into the map
    // and holds until the entry is swept or clear() runs.
    it->second.lastUsed = frame_;
    return it->second.lines;
}

const TextDrawer::Line* TextDrawer::line(const std::string& text, int pixelSize, int outline) {
    if (text.empty()) return nullptr;
    const std::string key = keyOf(pixelSize, outline, text);
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        Line made;
        if (TTF_Font* font = fonts_.get(pixelSize, outline)) {
            // Rendered in white because the colour is multiplied in at drawing time; one texture
            // then serves any colour.
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                made.width = surface->w;
                made.height = surface->h;
                SDL_FreeSurface(surface);
                if (made.texture != nullptr) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
                ++renderedLines_;
            }
        }
        // A line that could not be rendered is stored as well, with a null texture, so the attempt
        // is not repeated each frame while the text is shown.
        it = lines_.emplace(key, made).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture != nullptr ? &it->second : nullptr;
}

void TextDrawer::drawLine(const Line& line, float x, float y, Color color) {
    if (color.a <= 0) return;
    auto byte = [](float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    SDL_SetTextureColorMod(line.texture, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(line.texture, byte(color.a));
    const SDL_FRect to{x, y, static_cast<float>(line.width), static_cast<float>(line.height)};
    SDL_RenderCopyF(renderer_, line.texture, nullptr, &to);
}

void TextDrawer::draw(std::string_view text, const TextStyle& style, const SDL_FRect& box) {
    TTF_Font* font = fonts_.get(style.pixelSize);
    if (font == nullptr || text.empty()) return;
    const auto& lines = layout(text, style.pixelSize, style.wrapPixels);
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(font)) + std::max(0.0f, style.lineSpacing);
    // Spacing lies between lines and not after the last: three lines with a font skip of 30 and a
    // spacing of 5 make 35 * 3 - 5 = 100.
    const float blockHeight = lineSkip * static_cast<float>(lines.size()) - std::max(0.0f, style.lineSpacing);
    float y = box.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) y += (box.h - blockHeight) / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) y += box.h - blockHeight;
    // Grows with the text and stays at least one pixel: size 28 gives 1, size 48 gives 3.
    const int effectSize = std::max(1, style.pixelSize / 16);
    for (const std::string& lineText : lines) {
        if (const Line* plain = line(lineText, style.pixelSize, 0)) {
            float x = box.x;
            if (style.align == TextAlign::Center) x += (box.w - static_cast<float>(plain->width)) / 2;
            if (style.align == TextAlign::Right) x += box.w - static_cast<float>(plain->width);
            if (style.effect == TextEffect::Shadow) {
                const float shift = static_cast<float>(effectSize);
                drawLine(*plain, x + shift, y + shift, style.effectColor);
            } else if (style.effect == TextEffect::Outline) {
                if (const Line* outline = line(lineText, style.pixelSize, effectSize)) {
                    const float shift = static_cast<float>(effectSize);
                    // The outlined texture is wider by the outline on each side, so it starts that
                    // much further up and left to sit around the plain glyphs drawn over it.
                    drawLine(*outline, x - shift, y - shift, style.effectColor);
                }
            }
            drawLine(*plain, x, y, style.color);
        }
        // Outside the check above, so a blank line, for which line() returns null, still takes up
        // its height.
        y += lineSkip;
    }
}

}  // namespace engine
