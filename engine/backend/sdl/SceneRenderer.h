#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/PictureStore.h"
#include "engine/backend/sdl/PlaceholderBoxes.h"
#include "engine/backend/sdl/TextDrawer.h"
#include "engine/media/Fonts.h"
#include "engine/scene/Math.h"

namespace engine {

class Engine;
class GameObject;
class Label;
class Resources;
class Sprite;
struct OrderedObject;

// Draws the scene onto the renderer's current target, a 640 x 1136 canvas:
// back to front by queue, panel depth, widget depth and tree order, each
// widget's alpha multiplied by the alphas above it. A picture that does not
// exist is drawn as a box of a colour of its own with its path written on it.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void draw(Engine& engine);
    // Collects what the scene shows; true when that looks different from what
    // was drawn last, and drawCollected() then draws it.
    bool collectChanges(Engine& engine);
    void drawCollected(Engine& engine);
    // The next collectChanges() reports a change (what was drawn is lost).
    void forgetDrawn() { drawn_ = false; }

    // What the scene shows now, in drawing order.
    void collect(Engine& engine, DrawList& list);

    // The colour a missing picture's box is drawn in.
    static Color placeholderColor(std::string_view path) { return PlaceholderBoxes::colorOf(path); }

    TextDrawer& text() { return text_; }
    const PictureStore& pictures() const { return pictures_; }
    const PlaceholderBoxes& placeholders() const { return placeholders_; }

private:
    struct Placement;

    void render(Engine& engine, const DrawList& list);
    void addObject(const OrderedObject& entry, const Placement& view, DrawList& list, std::size_t& used);
    void drawSprite(Resources& resources, const DrawItem& item);
    void drawPicture(const std::string& path, const PictureStore::Picture& picture, SDL_Rect source,
                     const SDL_FRect& box, const DrawItem& item);
    void drawLabel(const DrawItem& item);
    void watchUnloads(Engine& engine);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    TextDrawer text_;
    PictureStore pictures_;
    PlaceholderBoxes placeholders_;
    std::uint64_t frame_ = 0;
    DrawList shown_, next_;
    bool drawn_ = false;
    // Set by the engine's unload of unused assets; the renderer follows at its next frame.
    std::shared_ptr<bool> unloadRequested_;
    const Engine* watched_ = nullptr;
};

}  // namespace engine
