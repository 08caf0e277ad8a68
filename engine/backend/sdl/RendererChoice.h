#pragma once

#include <SDL.h>

#include <string_view>

namespace engine {

// The renderer for the game's window. SDL_RENDER_DRIVER names one, as SDL
// reads it. Otherwise a GPU draws through SDL's accelerated renderer, but
// where GL would itself run on the processor (no GPU device, or a GL driver
// that reports a software rasteriser, as under Xvfb) SDL's own software
// renderer is used: it costs less, and it does not load the rasteriser.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// Whether a GL_RENDERER string names one of Mesa's software rasterisers.
bool isSoftwareRasteriser(std::string_view glRenderer);

}  // namespace engine
