#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Engine;
class SceneRenderer;

// A 640 x 1136 picture in memory that the scene is drawn into with SDL's
// software renderer: no window and no display needed.
class OffscreenCanvas {
public:
    OffscreenCanvas();
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    void draw(Engine& engine);
    // The colour at a pixel counted from the top left, as 0xRRGGBBAA.
    std::uint32_t pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }
    SceneRenderer& sceneRenderer() { return *scene_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

// Writes a surface as a PNG: to a temporary file first, then renamed over the
// target, so that a reader never sees half a picture.
bool savePng(SDL_Surface* surface, const std::string& file, std::string& error);

// Gives the engine a screenshot hook that draws its current scene off screen.
// Nothing is set up until the first screenshot.
void installHeadlessDrawing(Engine& engine);

}  // namespace engine
