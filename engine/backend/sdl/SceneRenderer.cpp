#include "engine/backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/media/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct SceneRenderer::Placement {
    Vec2 view;

    SDL_FRect toScreen(const Rect& world) const {
        return {world.left - view.x + canvasWidth / 2, canvasHeight / 2 - (world.top - view.y),
                world.right - world.left, world.top - world.bottom};
    }
};

namespace {

constexpr int placeholderTextSize = 16;
constexpr int largestText = 400;

Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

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

// Shows only the filled part: from the left, or from the bottom.
bool applyFill(const Sprite& sprite, SDL_Rect* source, SDL_FRect& box) {
    const float fill = sprite.fillAmount();
    if (fill <= 0) return false;
    if (fill >= 1) return true;
    if (sprite.fillDirection == FillDirection::Horizontal) {
        box.w *= fill;
        if (source) source->w = std::max(1, static_cast<int>(std::lround(source->w * fill)));
    } else {
        box.y += box.h * (1 - fill);
        box.h *= fill;
        if (source) {
            const int shown = std::max(1, static_cast<int>(std::lround(source->h * fill)));
            source->y += source->h - shown;
            source->h = shown;
        }
    }
    return true;
}

SDL_RendererFlip flipOf(Vec3 scale) {
    int flip = SDL_FLIP_NONE;
    if (scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      text_(renderer, fonts_),
      pictures_(renderer),
      unloadRequested_(std::make_shared<bool>(false)) {}

SceneRenderer::~SceneRenderer() = default;

Color SceneRenderer::placeholderColor(std::string_view path) {
    std::uint32_t hash = 2166136261u;
    for (char c : path) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return fromHsv(static_cast<float>(hash % 360), 0.55f, 0.85f);
}

void SceneRenderer::watchUnloads(Engine& engine) {
    if (watched_ == &engine) return;
    watched_ = &engine;
    std::weak_ptr<bool> flag = unloadRequested_;
    engine.resources().addUnloadHook([flag] {
        if (auto requested = flag.lock()) *requested = true;
    });
}

void SceneRenderer::draw(Engine& engine) {
    watchUnloads(engine);
    if (*unloadRequested_) {
        pictures_.unloadUnused();
        *unloadRequested_ = false;
    }
    ++frame_;
    pictures_.endFrame(frame_);
    text_.endFrame(frame_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Placement view{viewOrigin(engine)};
    for (const OrderedObject& entry : orderedActiveObjects(engine)) drawObject(engine, entry, view);
}

void SceneRenderer::drawObject(Engine& engine, const OrderedObject& entry, const Placement& view) {
    const GameObject& object = *entry.object;
    Color tint;
    if (const Button* button = object.getComponent<Button>(); button && button->pressed()) tint = button->pressedColor;
    for (const Component* component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* sprite = dynamic_cast<const Sprite*>(component)) {
            drawSprite(engine, *sprite, object, tint, entry.alpha, view);
        } else if (const auto* label = dynamic_cast<const Label*>(component)) {
            drawLabel(*label, object, tint, entry.alpha, view);
        }
    }
}

void SceneRenderer::drawSprite(Engine& engine, const Sprite& sprite, const GameObject& object, Color tint,
                               float alpha, const Placement& view) {
    const Color color = times(sprite.color, tint);
    alpha *= color.a;
    if (alpha <= 0) return;
    SDL_FRect box = view.toScreen(canvasRect(object, {}, sprite.size));
    const PictureStore::Picture* picture = nullptr;
    SDL_Rect source{};
    std::string missing;
    if (!sprite.atlas.empty()) {
        const Button* button = object.getComponent<Button>();
        const bool pressedEntry = button && button->pressed() && !button->pressedSprite.empty();
        const std::string& name = pressedEntry ? button->pressedSprite : sprite.spriteName;
        if (name.empty()) return;
        const auto atlas = pictures_.atlas(sprite.atlas);
        const AtlasEntry* entry = atlas ? atlas->find(name) : nullptr;
        picture = entry ? pictures_.picture(engine.resources(), atlas->picture()) : nullptr;
        if (picture && entry->x + entry->width <= picture->width && entry->y + entry->height <= picture->height) {
            source = {entry->x, entry->y, entry->width, entry->height};
        } else {
            picture = nullptr;
            missing = sprite.atlas + "#" + name;
        }
    } else if (!sprite.picture.empty()) {
        picture = pictures_.picture(engine.resources(), sprite.picture);
        if (picture) source = {0, 0, picture->width, picture->height};
        missing = sprite.picture;
    } else {
        return;
    }
    if (!applyFill(sprite, picture ? &source : nullptr, box)) return;
    if (picture == nullptr) {
        drawPlaceholder(missing, box, tint, alpha);
        return;
    }
    SDL_SetTextureColorMod(picture->texture, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(picture->texture, byte(alpha));
    const double angle = -object.worldRotation().z;
    SDL_RenderCopyExF(renderer_, picture->texture, &source, &box, angle, nullptr, flipOf(object.worldScale()));
}

void SceneRenderer::drawLabel(const Label& label, const GameObject& object, Color tint, float alpha,
                              const Placement& view) {
    if (label.text.empty()) return;
    const Vec3 scale = object.worldScale();
    TextStyle style;
    style.pixelSize = std::min(largestText, static_cast<int>(std::lround(label.fontSize * std::abs(scale.y))));
    if (style.pixelSize < 1) return;
    style.align = label.align;
    style.verticalAlign = label.verticalAlign;
    style.effect = label.effect;
    style.color = times(label.color, tint);
    style.color.a *= alpha;
    style.effectColor = label.effectColor;
    style.effectColor.a *= label.color.a * alpha;
    style.wrapPixels = label.wrapWidth * std::abs(scale.x);
    text_.draw(label.text, style, view.toScreen(canvasRect(object, {}, label.size)));
}

void SceneRenderer::drawPlaceholder(std::string_view path, const SDL_FRect& box, Color tint, float alpha) {
    const Color fill = times(placeholderColor(path), tint);
    SDL_SetRenderDrawColor(renderer_, byte(fill.r), byte(fill.g), byte(fill.b), byte(alpha));
    SDL_RenderFillRectF(renderer_, &box);
    SDL_SetRenderDrawColor(renderer_, byte(fill.r * 0.5f), byte(fill.g * 0.5f), byte(fill.b * 0.5f), byte(alpha));
    SDL_RenderDrawRectF(renderer_, &box);
    constexpr float inset = 4;
    if (box.w <= 2 * inset || box.h <= 2 * inset) return;
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    TextStyle style;
    style.pixelSize = placeholderTextSize;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    style.color = luminance > 0.55f ? Color{0, 0, 0, alpha} : Color{1, 1, 1, alpha};
    style.wrapPixels = box.w - 2 * inset;
    // A long path in a small box stays inside it.
    const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                        static_cast<int>(box.h)};
    SDL_RenderSetClipRect(renderer_, &clip);
    text_.draw(path, style, {box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset});
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
