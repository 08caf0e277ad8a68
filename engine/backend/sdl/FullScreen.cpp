/*
 * Switches a window in and out of full screen in one of two ways: by SDL's desktop full screen,
 * or, on X without a window manager, by moving and sizing the window by hand. set() picks the way
 * and covering_ remembers that the second is in use, so that active() can report it and leaving
 * undoes it.
 */
#include "engine/backend/sdl/FullScreen.h"

#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine {

namespace {

// Whether a window manager looks after the window (always, off X).
bool hasWindowManager(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // An EWMH window manager names its own window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The atom is only looked up, not made: if it does not exist, no client has ever named it.
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value) == Success &&
                       type == XA_WINDOW && count == 1;
    // Xlib may allocate a buffer even when the type or count is not the expected one.
    if (value != nullptr) XFree(value);
    return found;
#else
    (void)window;
    return true;
#endif
}

}  // namespace

bool FullScreen::active() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void FullScreen::set(bool on) {
    if (on == active()) return;
    // covering_ is tested first, so a window enlarged by hand is also restored by hand, even if a
    // window manager has started since.
    if (!covering_ && hasWindowManager(window_)) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    if (on) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    covering_ = on;
}

}  // namespace engine
