/*
 * Turns the scene into a flat list of draw items and paints that list with SDL. collect() fills a
 * list from the ordered objects, and render() walks it and hands each item to the text, picture or
 * placeholder drawer. shown_ is the list painted last and next_ the one just collected, so
 * comparing them tells whether a repaint is needed. drawCollected() paints what collectChanges()
 * left in next_, so it has to follow that call.
 */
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

    // World y points up and the view's origin sits at the canvas centre; screen y points down from
    // the top left corner. On a 640 x 1136 canvas with the view at 0, 0, a rectangle with left
    // -100 and top 50 lands at x 220, y 518.
    SDL_FRect toScreen(const Rect& world) const {
        return {world.left - view.x + canvasWidth / 2, canvasHeight / 2 - (world.top - view.y),
                world.right - world.left, world.top - world.bottom};
    }
};

namespace {

constexpr int largestText = 400;

// The clamp comes before the cast because a channel above 1 would wrap round: 1.2 gives 306, which
// a byte holds as 50.
Uint8 channelByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Shows only the filled part: from the left, or from the bottom.
bool applyFill(float fill, FillDirection direction, SDL_Rect* source, SDL_FRect& box) {
    // False tells the caller that nothing is left to draw. Box and source are cut by the same
    // share, so the picture is cropped and not squeezed; the source is null when a placeholder
    // stands in for the picture.
    if (fill <= 0) return false;
    if (fill >= 1) return true;
    if (direction == FillDirection::Horizontal) {
        box.w *= fill;
        // At least one source pixel stays, as a tiny fill would otherwise round to an empty
        // rectangle.
        if (source) source->w = std::max(1, static_cast<int>(std::lround(source->w * fill)));
    } else {
        // Screen y grows downwards, so the top edge moves to keep the bottom in place: at fill
        // 0.25 a box 40 high moves down by 30 and keeps 10.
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

// The next item of a list being refilled; its strings keep their storage.
DrawItem& nextItem(DrawList& list, std::size_t& used) {
    // The item may still hold an earlier frame's values, which the caller has to overwrite. The
    // reference is good until the next call, which can grow the list and move its items.
    if (used == list.size()) list.emplace_back();
    return list[used++];
}

}  // namespace

// Members are built in the order the class declares them: fonts_ before text_, which refers to it,
// and text_ before placeholders_, which is handed it.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      text_(renderer, fonts_),
      pictures_(renderer),
      placeholders_(renderer, text_),
      unloadRequested_(std::make_shared<bool>(false)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::watchUnloads(Engine& engine) {
    // render() calls this each frame; without the check each call would add one more hook to the
    // same engine.
    if (watched_ == &engine) return;
    watched_ = &engine;
    // The hook can outlive this renderer, so it holds a weak pointer and does nothing once the
    // flag is gone.
    std::weak_ptr<bool> flag = unloadRequested_;
    engine.resources().addUnloadHook([flag] {
        if (auto requested = flag.lock()) *requested = true;
    });
}

void SceneRenderer::draw(Engine& engine) {
    collect(engine, shown_);
    render(engine, shown_);
    drawn_ = true;
}

bool SceneRenderer::collectChanges(Engine& engine) {
    // Collected even when nothing has been drawn yet, because drawCollected() paints next_.
    collect(engine, next_);
    return !drawn_ || next_ != shown_;
}

void SceneRenderer::drawCollected(Engine& engine) {
    // A swap copies no items and leaves the old list as storage for the next collect().
    std::swap(next_, shown_);
    render(engine, shown_);
    drawn_ = true;
}

void SceneRenderer::collect(Engine& engine, DrawList& list) {
    const Placement view{viewOrigin(engine)};
    std::size_t used = 0;
    for (const OrderedObject& entry : orderedActiveObjects(engine)) addObject(entry, view, list, used);
    // Cuts off what a longer earlier frame left behind the last item used.
    list.resize(used);
}

void SceneRenderer::addObject(const OrderedObject& entry, const Placement& view, DrawList& list, std::size_t& used) {
    const GameObject& object = *entry.object;
    const Button* button = object.getComponent<Button>();
    const bool pressed = button != nullptr && button->pressed();
    const Color tint = pressed ? button->pressedColor : Color{};
    for (const Component* component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* sprite = dynamic_cast<const Sprite*>(component)) {
            const Color color = times(sprite->color, tint);
            // The colour's own alpha is folded in here. drawPicture() takes opacity from this
            // value and just red, green and blue from the colour.
            const float alpha = entry.alpha * color.a;
            const bool fromAtlas = !sprite->atlas.empty();
            // A pressed button changes the entry's name within the sprite's own atlas; a sprite
            // with a plain picture keeps its picture and changes by tint alone.
            const std::string& name =
                pressed && !button->pressedSprite.empty() ? button->pressedSprite : sprite->spriteName;
            if (alpha <= 0 || sprite->fillAmount() <= 0 || (fromAtlas && name.empty()) ||
                (!fromAtlas && sprite->picture.empty())) {
                continue;
            }
            // Taken after the checks above, since a sprite skipped later would leave a stale item
            // in the list.
            DrawItem& item = nextItem(list, used);
            item.kind = fromAtlas ? DrawItem::Kind::AtlasEntry : DrawItem::Kind::Picture;
            item.path = fromAtlas ? sprite->atlas : sprite->picture;
            if (fromAtlas) {
                item.name = name;
            } else {
                item.name.clear();
            }
            item.text.clear();
            item.box = view.toScreen(canvasRect(object, {}, sprite->size));
            item.color = color;
            item.tint = tint;
            item.alpha = alpha;
            item.fill = sprite->fillAmount();
            item.fillDirection = sprite->fillDirection;
            // SDL turns clockwise for positive angles, the opposite of a world whose y points up.
            item.angle = -object.worldRotation().z;
            item.flip = flipOf(object.worldScale());
            item.style = TextStyle{};
        } else if (const auto* label = dynamic_cast<const Label*>(component)) {
            if (label->text.empty()) continue;
            const Vec3 scale = object.worldScale();
            TextStyle style;
            // Text is rendered at its final size instead of being stretched: font size 28 at scale
            // 1.5 asks for 42 pixels. A mirrored widget keeps readable text, as the sign of the
            // scale is dropped.
            style.pixelSize = std::min(largestText, static_cast<int>(std::lround(label->fontSize * std::abs(scale.y))));
            if (style.pixelSize < 1) continue;
            style.align = label->align;
            style.verticalAlign = label->verticalAlign;
            style.effect = label->effect;
            style.color = times(label->color, tint);
            style.color.a *= entry.alpha;
            style.effectColor = label->effectColor;
            // The shadow or outline fades with its label: effect alpha 1, label alpha 0.5 and
            // widget alpha 0.5 give 0.25.
            style.effectColor.a *= label->color.a * entry.alpha;
            style.wrapPixels = label->wrapWidth * std::abs(scale.x);
            style.lineSpacing = label->spacingY * std::abs(scale.y);
            DrawItem& item = nextItem(list, used);
            item.kind = DrawItem::Kind::Text;
            item.path.clear();
            item.name.clear();
            item.text = label->text;
            item.box = view.toScreen(canvasRect(object, {}, label->size));
            // The look of text is held in its style. The fields that matter to sprites get fixed
            // values, or leftovers in a reused item would make an unchanged scene compare as
            // different.
            item.color = item.tint = Color{};
            item.alpha = item.fill = 1;
            item.fillDirection = FillDirection::Horizontal;
            item.angle = 0;
            item.flip = SDL_FLIP_NONE;
            item.style = style;
        }
    }
}

void SceneRenderer::render(Engine& engine, const DrawList& list) {
    watchUnloads(engine);
    if (*unloadRequested_) {
        // Done before the items are walked, because drawSprite() holds pointers obtained from
        // pictures_ while it draws.
        pictures_.unloadUnused();
        *unloadRequested_ = false;
    }
    ++frame_;
    // The new number is handed out before the drawing, so that text drawn below is stamped with
    // this frame and not the last one.
    pictures_.endFrame(frame_);
    text_.endFrame(frame_);
    placeholders_.endFrame(frame_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list) {
        if (item.kind == DrawItem::Kind::Text) {
            drawLabel(item);
        } else {
            drawSprite(engine.resources(), item);
        }
    }
}

void SceneRenderer::drawSprite(Resources& resources, const DrawItem& item) {
    const PictureStore::Picture* picture = nullptr;
    const std::string* picturePath = &item.path;
    SDL_Rect source{};
    std::string missing;
    std::shared_ptr<const Atlas> atlas;
    if (item.kind == DrawItem::Kind::AtlasEntry) {
        // The shared pointer is held until the method returns, because entry and picturePath point
        // into the atlas.
        atlas = pictures_.atlas(item.path);
        const AtlasEntry* entry = atlas ? atlas->find(item.name) : nullptr;
        if (entry != nullptr) {
            picturePath = &atlas->picture();
            picture = pictures_.picture(resources, *picturePath);
        }
        // A picture found here implies an entry, as it is looked up under that condition. An entry
        // reaching past its picture's edge counts as missing, such as x 100 and width 60 in a
        // picture 128 wide.
        if (picture && entry->x + entry->width <= picture->width && entry->y + entry->height <= picture->height) {
            source = {entry->x, entry->y, entry->width, entry->height};
        } else {
            picture = nullptr;
            missing = item.path + "#" + item.name;
        }
    } else {
        picture = pictures_.picture(resources, item.path);
        if (picture) source = {0, 0, picture->width, picture->height};
        missing = item.path;
    }
    SDL_FRect box = item.box;
    if (!applyFill(item.fill, item.fillDirection, picture ? &source : nullptr, box)) return;
    if (picture == nullptr) {
        placeholders_.draw(missing, box, item.tint, item.alpha);
        return;
    }
    drawPicture(*picturePath, *picture, source, box, item);
}

void SceneRenderer::drawPicture(const std::string& path, const PictureStore::Picture& picture, SDL_Rect source,
                                const SDL_FRect& box, const DrawItem& item) {
    const bool upright = item.angle == 0 && item.flip == SDL_FLIP_NONE;
    if (picture.plain && upright) {
        // A picture of one colour is a filled rectangle: no texture to stretch.
        const SDL_Color plain = *picture.plain;
        // Both alphas count: an item at 0.5 over a picture colour with alpha 128 gives 64.
        const Uint8 opacity = channelByte(item.alpha * static_cast<float>(plain.a) / 255);
        SDL_SetRenderDrawBlendMode(renderer_, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, channelByte(static_cast<float>(plain.r) / 255 * item.color.r),
                               channelByte(static_cast<float>(plain.g) / 255 * item.color.g),
                               channelByte(static_cast<float>(plain.b) / 255 * item.color.b), opacity);
        SDL_RenderFillRectF(renderer_, &box);
        // render() sets blending once per frame, so the mode is put back for the items that
        // follow.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Texture* texture = picture.texture;
    const SDL_Rect* from = &source;
    SDL_FRect to = box;
    const int width = static_cast<int>(std::lround(box.w)), height = static_cast<int>(std::lround(box.h));
    if (upright && (width != source.w || height != source.h)) {
        // The copy holds just the source region at its drawn size, hence the null source
        // rectangle, and the position is rounded so that its pixels fall on whole screen pixels.
        // When no copy comes back, SDL stretches the original.
        if (SDL_Texture* copy = pictures_.scaled(path, picture, source, width, height)) {
            texture = copy;
            from = nullptr;
            to = {std::round(box.x), std::round(box.y), static_cast<float>(width), static_cast<float>(height)};
        }
    }
    const Uint8 opacity = channelByte(item.alpha);
    // Blend mode, colour and alpha stay on a texture after a draw, and several items can share
    // one, so all three are set before each copy.
    SDL_SetTextureBlendMode(texture, picture.opaque && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, channelByte(item.color.r), channelByte(item.color.g), channelByte(item.color.b));
    SDL_SetTextureAlphaMod(texture, opacity);
    if (upright) {
        SDL_RenderCopyF(renderer_, texture, from, &to);
    } else {
        // With a null centre SDL turns the picture about the middle of its box.
        SDL_RenderCopyExF(renderer_, texture, from, &to, item.angle, nullptr, item.flip);
    }
}

void SceneRenderer::drawLabel(const DrawItem& item) { text_.draw(item.text, item.style, item.box); }

}  // namespace engine
