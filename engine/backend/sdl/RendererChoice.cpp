/*
 * Settles which SDL renderer draws into the window. A driver named through the render driver hint
 * decides first; without one, a look at /dev/dri and at the name GL reports choose between SDL's
 * accelerated and software renderers. GL gives its name once a renderer exists, so the accelerated
 * one is created first and destroyed again if that name belongs to a software rasteriser.
 */
#include "engine/backend/sdl/RendererChoice.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr unsigned int glRendererName = 0x1F01;  // GL_RENDERER

// Set in the environment or by the program.
bool asked(const char* hint) {
    // An empty value counts as not asked.
    const char* value = SDL_GetHint(hint);
    return value != nullptr && *value != '\0';
}

// Mesa draws on the GPU only through a render node.
bool hasGpuDevice() {
    // With an error code passed in, a /dev/dri that cannot be opened gives an empty iteration
    // instead of an exception, and so the answer false.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

std::string glRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix also matches SDL's "opengles" and "opengles2" drivers. Other drivers give an
    // empty string, in which isSoftwareRasteriser() finds nothing, so their renderer is kept.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", std::strlen("opengl")) != 0) {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(glRendererName) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
    // Else SDL would show the software renderer's pictures through GL again.
    if (!asked(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    constexpr Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    if (asked(SDL_HINT_RENDER_DRIVER) && std::strcmp(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "software") == 0) {
        return softwareRenderer(window);
    }
    if (asked(SDL_HINT_RENDER_DRIVER)) {
        // With index -1 SDL chooses the driver itself and follows the hint in doing so. The second
        // try drops the demand for target textures.
        SDL_Renderer* named = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
        return named ? named : SDL_CreateRenderer(window, -1, 0);
    }
    if (!hasGpuDevice()) {
        logDebug("no GPU device: SDL's software renderer");
        return softwareRenderer(window);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated);
    if (renderer == nullptr) return softwareRenderer(window);
    if (const std::string gl = glRenderer(renderer); isSoftwareRasteriser(gl)) {
        logDebug("GL draws on the processor (", gl, "): SDL's software renderer");
        // SDL allows one renderer per window, so this one has to go before another can be created.
        SDL_DestroyRenderer(renderer);
        return softwareRenderer(window);
    }
    return renderer;
}

}  // namespace engine
