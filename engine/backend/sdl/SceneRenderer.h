#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/backend/sdl/PictureStore.h"
#include "engine/backend/sdl/TextDrawer.h"
#include "engine/media/Fonts.h"
#include "engine/scene/Math.h"

namespace engine {

class Engine;
class GameObject;
class Label;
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

    // The colour a missing picture's box is drawn in.
    static Color placeholderColor(std::string_view path);

    TextDrawer& text() { return text_; }
    const PictureStore& pictures() const { return pictures_; }

private:
    struct Placement;

    void drawObject(Engine& engine, const OrderedObject& entry, const Placement& view);
    void drawSprite(Engine& engine, const Sprite& sprite, const GameObject& object, Color tint, float alpha,
                    const Placement& view);
    void drawLabel(const Label& label, const GameObject& object, Color tint, float alpha, const Placement& view);
    void drawPlaceholder(std::string_view path, const SDL_FRect& box, Color tint, float alpha);
    void watchUnloads(Engine& engine);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    TextDrawer text_;
    PictureStore pictures_;
    std::uint64_t frame_ = 0;
    // Set by the engine's unload of unused assets; the renderer follows at its next frame.
    std::shared_ptr<bool> unloadRequested_;
    const Engine* watched_ = nullptr;
};

}  // namespace engine
