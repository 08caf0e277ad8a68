/*
 * Draws the engine's scene into a surface in memory and saves it as a PNG. The screenshot hook
 * makes one canvas at the first call, draws the current scene into it and hands its surface to
 * savePng. Surface, renderer and scene renderer are built in that order, each needing the one
 * before, and are released in reverse.
 */
#include "engine/backend/sdl/OffscreenCanvas.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/platform/StoreFile.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas() {
    // No alpha channel: SDL's software renderer copies and blends fastest into it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(canvasWidth), static_cast<int>(canvasHeight), 32,
                                              SDL_PIXELFORMAT_RGB888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ != nullptr) scene_ = std::make_unique<SceneRenderer>(renderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    // Members are destroyed only after this body, so the scene renderer is released by hand while
    // its SDL renderer still exists.
    scene_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(Engine& engine) {
    if (!valid()) return;
    scene_->draw(engine);
    // SDL may queue drawing commands; the flush makes sure they have reached the surface before
    // its pixels are read.
    SDL_RenderFlush(renderer_);
}

std::uint32_t OffscreenCanvas::pixel(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // The surface has no alpha channel, so SDL reports alpha as 255: red 0x12, green 0x34, blue
    // 0x56 gives 0x123456FF.
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}

bool savePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    namespace fs = std::filesystem;
    if (surface == nullptr) {
        error = "nothing was drawn";
        return false;
    }
    const fs::path target(file);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Kept beside the target, so that the rename stays within one folder.
    const fs::path temporary = target.string() + ".part";
    // Only a picture file of ours is replaced: never a device, folder or link.
    if (const std::string problem = StoreFile::problemWith(target); !problem.empty()) {
        error = "will not replace " + problem;
        return false;
    }
    if (!StoreFile::clearTemporary(temporary, error)) return false;
    if (IMG_SavePNG(surface, temporary.string().c_str()) != 0) {
        error = "cannot write " + temporary.string() + ": " + IMG_GetError();
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        error = "cannot write " + file + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

void installHeadlessDrawing(Engine& engine) {
    // The shared pointer keeps the lambda copyable, and its copies use the same canvas. The engine
    // is held by reference and must outlive the calls.
    auto canvas = std::make_shared<std::unique_ptr<OffscreenCanvas>>();
    engine.screenshotHook = [canvas, &engine](const std::string& file, std::string& error) {
        if (!*canvas) *canvas = std::make_unique<OffscreenCanvas>();
        if (!(*canvas)->valid()) {
            error = std::string("cannot draw off screen: ") + SDL_GetError();
            return false;
        }
        (*canvas)->draw(engine);
        return savePng((*canvas)->surface(), file, error);
    };
}

}  // namespace engine
