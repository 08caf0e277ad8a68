#pragma once

#include <SDL.h>

namespace engine {

// Full screen on the desktop. With no window manager to obey it, X's full
// screen request changes nothing but SDL's idea of the window's size (the
// window keeps its size and shows a corner of a bigger picture), so there
// the window is moved and sized to cover the display itself.
class FullScreen {
public:
    explicit FullScreen(SDL_Window* window) : window_(window) {}

    bool active() const;
    void set(bool on);

private:
    SDL_Window* window_;
    bool covering_ = false;  // covers the display by its own size, no window manager
    SDL_Rect windowed_{};
};

}  // namespace engine
