/*
 * Runs the game in an SDL window: opens it, passes input to the engine, steps the engine and shows
 * the result. open() has to succeed before runOnce() is called in a loop; a turn waits for its
 * step, handles events, runs one engine frame and draws if something changed. The scene is painted
 * onto canvas_, a texture of fixed size, and present() copies that letterboxed into the window.
 * Events that spoil just the window's content set outputStale_, which asks for a new copy without
 * repainting the scene.
 */
#include "engine/backend/sdl/WindowRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "engine/Engine.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/media/SoundDevice.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

namespace {

constexpr Micros longestStep = 100'000;  // a stall is not a jump in game time
constexpr float shareOfDisplay = 0.9f;
constexpr int canvasW = static_cast<int>(canvasWidth);
constexpr int canvasH = static_cast<int>(canvasHeight);

// The largest size of the canvas's shape within the bounds.
void fitCanvas(int boundsWidth, int boundsHeight, int& width, int& height) {
    // The smaller ratio wins, so both sides fit: bounds of 1000 x 568 give a scale of 0.5 and a
    // size of 320 x 568. Neither side falls below one pixel.
    const float scale = std::min(static_cast<float>(boundsWidth) / canvasWidth,
                                 static_cast<float>(boundsHeight) / canvasHeight);
    width = std::max(1, static_cast<int>(canvasWidth * scale));
    height = std::max(1, static_cast<int>(canvasHeight * scale));
}

Micros sinceCounter(std::uint64_t counter) {
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - counter) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    return secondsToMicros(seconds);
}

// Time on the performance counter's own scale, not the time of day.
Micros nowMicros() { return sinceCounter(0); }

// Before SDL tries its drivers one by one (the Wayland one complains on its
// own when there is no Wayland): empty, or why there is no display at all.
std::string chooseVideoDriver() {
#ifdef __linux__
    auto set = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr && *value != '\0';
    };
    // A driver named by the user is left to SDL, without a look at the display variables.
    if (set("SDL_VIDEODRIVER")) return {};
    const bool x11 = set("DISPLAY"), wayland = set("WAYLAND_DISPLAY");
    if (!x11 && !wayland) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    return {};
}

// SDL falls back to drivers that show nothing when there is no display; a
// window there is only wanted when asked for by name (tests ask for "dummy").
bool hasRealDisplay() {
    // SDL gives null here while video is not initialised, and a string must not be built from
    // null. open() asks after starting the video subsystem.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool showsNothing = driver == "offscreen" || driver == "dummy";
    return !showsNothing || (asked != nullptr && *asked != '\0');
}

}  // namespace

// Centres the canvas and leaves bars on two sides when the shapes differ: an output of 1280 x 1136
// gives a box of 640 x 1136 at x 320. present() and canvasPoint() share it, so input lands where
// the picture is shown.
SDL_FRect letterbox(int outputWidth, int outputHeight) {
    const float scale = std::min(static_cast<float>(outputWidth) / canvasWidth,
                                 static_cast<float>(outputHeight) / canvasHeight);
    const float w = canvasWidth * scale, h = canvasHeight * scale;
    return {(static_cast<float>(outputWidth) - w) / 2, (static_cast<float>(outputHeight) - h) / 2, w, h};
}

GameWindow::GameWindow(Engine& engine, WindowOptions options) : engine_(engine), options_(std::move(options)) {}

GameWindow::~GameWindow() {
    // The order matters: the engine quits while window and renderer still exist, the callback that
    // holds this object is taken back, and then the scene's textures and the canvas go before the
    // renderer that made them. The window and the video subsystem come last.
    finish();
    Device::onResolutionRequest(nullptr);
    scene_.reset();
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On failure the text says why, and whatever was already created stays in the members for the
// destructor to release.
bool GameWindow::open(std::string& error) {
    // SDL reads this when a texture is created, so it is set before the canvas; "1" asks for
    // linear filtering when the canvas is scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // handle() deals with finger events itself. Mouse events made from touches would deliver each
    // tap a second time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (const std::string why = chooseVideoDriver(); !why.empty()) {
        error = "no display to open a window on (" + why + ")";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    videoStarted_ = true;
    if (!hasRealDisplay()) {
        error = "no display to open a window on";
        return false;
    }
    int width = canvasW, height = canvasH;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        fitCanvas(static_cast<int>(usable.w * shareOfDisplay), static_cast<int>(usable.h * shareOfDisplay), width,
                  height);
        // On a large display the fitted size can exceed the canvas; the window then opens at
        // canvas size.
        width = std::min(width, canvasW);
        height = std::min(height, canvasH);
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    fullScreen_.emplace(window_);
    renderer_ = createWindowRenderer(window_);
    if (renderer_ != nullptr) {
        // No alpha channel: SDL's software renderer copies and blends fastest into it.
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, canvasW, canvasH);
    }
    // Covers a missing renderer as well, since the canvas is created only when there is one.
    if (canvas_ == nullptr) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    logDebug("drawing with SDL's ", info.name ? info.name : "unknown", " renderer");
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    SoundDevice::instance().open();
    // Both callbacks hold a pointer to this object: finish() clears the hook, and the destructor
    // clears the resolution request.
    engine_.screenshotHook = [this](const std::string& file, std::string& why) { return captureCanvas(file, why); };
    Device::onResolutionRequest([this](int w, int h, bool full) { applyResolution(w, h, full); });
    publishScreen();
    // Read last, so the time spent opening does not count towards the first step.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

std::optional<Vec2> GameWindow::canvasPoint(float windowX, float windowY) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const SDL_FRect box = letterbox(width, height);
    // The width check also guards the divisions below when the window has no size. Points in the
    // bars have no place on the canvas.
    if (box.w <= 0 || windowX < box.x || windowY < box.y || windowX > box.x + box.w || windowY > box.y + box.h) {
        return std::nullopt;
    }
    const float x = (windowX - box.x) * canvasWidth / box.w, y = (windowY - box.y) * canvasHeight / box.h;
    // The result has its origin at the canvas centre with y up: in a 640 x 1136 window, the point
    // 320, 100 becomes 0, 468.
    return Vec2{x - canvasWidth / 2, canvasHeight / 2 - y};
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closing_ = true; break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The canvas may have lost its content, so the scene has to be painted again even if
            // its list of items is unchanged.
            scene_->forgetDrawn();
            outputStale_ = true;
            break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || paused_) break;
            const auto at = canvasPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (at) pointer_.press(engine_, *at);
            } else if (at) {
                pointer_.release(engine_, *at);
            } else {
                // A release in the bars has no canvas point to report, so the press is cancelled
                // instead.
                pointer_.cancel();
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            if (paused_) break;
            // One finger plays; a second one on the glass is ignored.
            if (event.type == SDL_FINGERDOWN && finger_) break;
            // An empty finger_ differs from any id, so lifting a finger after updatePause() has
            // cleared it is ignored too.
            if (event.type == SDL_FINGERUP && finger_ != event.tfinger.fingerId) break;
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            // SDL gives finger positions as shares of the window from 0 to 1, while canvasPoint()
            // expects window units.
            const auto at = canvasPoint(event.tfinger.x * static_cast<float>(width),
                                        event.tfinger.y * static_cast<float>(height));
            if (event.type == SDL_FINGERDOWN) {
                // Remembered even when it lands in the bars, so a second finger stays ignored
                // until this one lifts.
                finger_ = event.tfinger.fingerId;
                if (at) pointer_.press(engine_, *at);
            } else {
                finger_.reset();
                if (at) {
                    pointer_.release(engine_, *at);
                } else {
                    pointer_.cancel();
                }
            }
            break;
        }
        default: break;
    }
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: closing_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The game is told the new size before its next frame. The canvas keeps its own size,
            // so a new copy to the window is enough.
            publishScreen();
            outputStale_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: outputStale_ = true; break;
        default: return;
    }
    updatePause();
}

void GameWindow::handleKey(const SDL_KeyboardEvent& event) {
    // A key held down counts once; otherwise F11 would flip full screen back and forth.
    if (event.repeat != 0) return;
    // Kept until the next engine frame, which runOnce() lets see it.
    if (event.keysym.sym == SDLK_ESCAPE) backKey_ = true;
    if (event.keysym.sym == SDLK_F11) {
        fullScreen_->set(!fullScreen_->active());
        publishScreen();
        outputStale_ = true;
    }
}

void GameWindow::updatePause() {
    const bool shouldPause = minimised_ || !focused_;
    if (shouldPause == paused_ || finished_) return;
    paused_ = shouldPause;
    if (paused_) {
        // handle() drops mouse and finger events while paused, so the release belonging to a press
        // made earlier would not arrive.
        pointer_.cancel();
        finger_.reset();
        SoundDevice::instance().pauseAll();
        engine_.pause();
    } else {
        SoundDevice::instance().resumeAll();
        engine_.resume();
        // Without a new start the time spent paused would count as elapsed, and the first step
        // would be as long as longestStep allows.
        lastCounter_ = SDL_GetPerformanceCounter();
    }
}

void GameWindow::applyResolution(int width, int height, bool fullScreen) {
    if (window_ == nullptr) return;
    // Full screen is switched first, so the size below applies to a window that has already left
    // it.
    fullScreen_->set(fullScreen);
    if (!fullScreen) {
        SDL_Rect usable;
        // A size that fits is used as given, whatever its shape. A larger one is replaced by the
        // largest size of the canvas's shape that the display can hold.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (width > usable.w || height > usable.h)) {
            fitCanvas(usable.w, usable.h, width, height);
        }
        SDL_SetWindowSize(window_, width, height);
    }
    publishScreen();
    outputStale_ = true;
}

void GameWindow::publishScreen() {
    // Starts from the facts already published, so the old densities stay when the display reports
    // none.
    ScreenFacts facts = Device::screen();
    SDL_GetRendererOutputSize(renderer_, &facts.width, &facts.height);
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, &horizontal, &vertical) == 0 &&
        horizontal > 0 && vertical > 0) {
        facts.xdpi = horizontal;
        facts.ydpi = vertical;
    }
    Device::setScreen(facts);
}

Micros GameWindow::frameStep() {
    const Micros elapsed = sinceCounter(lastCounter_);
    lastCounter_ = SDL_GetPerformanceCounter();
    // A stall of 250 ms moves the game on by 100 ms; the rest is dropped and not caught up later.
    return std::clamp<Micros>(elapsed, 0, longestStep);
}

void GameWindow::sleepUntilStep() {
    const Micros wait = pacer_.waitBeforeStep(nowMicros());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
}

bool GameWindow::runOnce() {
    if (finished_) return false;
    if (!paused_) sleepUntilStep();
    SDL_Event event;
    // While paused this waits up to 100 ms for an event, so the loop does not spin. The queue is
    // then emptied in either state.
    if (paused_ && SDL_WaitEventTimeout(&event, 100) != 0) handle(event);
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (closing_ || engine_.quitRequested()) {
        finish();
        return false;
    }
    // No frame and no drawing while paused; outputStale_ stays set, so the window is refreshed
    // after the game resumes.
    if (paused_) return true;
    // The key is shown to exactly one engine frame and withdrawn after it, so one press is not
    // seen twice.
    Device::setBackKeyPressed(backKey_);
    backKey_ = false;
    engine_.frame(frameStep());
    Device::setBackKeyPressed(false);
    // Asked again because the frame itself may have requested the end, and a game that has quit is
    // not drawn.
    if (engine_.quitRequested()) {
        finish();
        return false;
    }
    drawIfChanged();
    return true;
}

void GameWindow::drawIfChanged() {
    if (scene_->collectChanges(engine_)) {
        // The scene paints onto the current target, so the canvas is set around the call, and the
        // window is put back before present() draws to it.
        SDL_SetRenderTarget(renderer_, canvas_);
        scene_->drawCollected(engine_);
        SDL_SetRenderTarget(renderer_, nullptr);
        outputStale_ = true;
    }
    // With nothing changed and the window up to date, no present happens, and the sleep in
    // runOnce() alone paces the loop.
    if (outputStale_) present();
}

void GameWindow::present() {
    outputStale_ = false;
    // The whole window is cleared to black because the copy below leaves the bars uncovered.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_FRect box = letterbox(width, height);
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &box);
    SDL_RenderFlush(renderer_);  // the drawing is done before the present is timed
    const std::uint64_t before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    // The pacer gets the time the present took, from which it later tells whether presents wait
    // for the display.
    pacer_.presented(sinceCounter(before));
    ++presents_;
    if (!pacingLogged_ && pacer_.presentsMeasured()) {
        pacingLogged_ = true;
        logDebug(pacer_.presentsWait() ? "presents wait for the display"
                                        : "presents do not wait for the display: the frame schedule paces them");
    }
}

bool GameWindow::captureCanvas(const std::string& file, std::string& error) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, canvasW, canvasH, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // Reads the canvas and not the window, so the picture has the canvas's full size without bars,
    // and shows the scene as last painted. The window is made the target again whether or not the
    // read succeeds.
    SDL_SetRenderTarget(renderer_, canvas_);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    const bool saved = read ? savePng(shot, file, error) : false;
    if (!read) error = std::string("cannot read the screen back: ") + SDL_GetError();
    SDL_FreeSurface(shot);
    return saved;
}

void GameWindow::finish() {
    if (finished_) return;
    // Set before the engine quits, so a further call, such as the destructor's after runOnce() has
    // finished, returns at once.
    finished_ = true;
    if (scene_ == nullptr) return;  // never opened: the game did not run here
    engine_.quit();
    // Cleared after quit(), so the hook is still in place while the engine shuts down.
    engine_.screenshotHook = nullptr;
    SoundDevice::instance().close();
}

int runWindowed(Engine& engine, const WindowOptions& options) {
    GameWindow window(engine, options);
    std::string error;
    if (!window.open(error)) {
        std::cerr << "nightcell: " << error << ".\n"
                  << "  Without a display, run the game headless: nightcell --headless [--play SCRIPT]\n";
        // An exit code of 2 means the window could not be opened; 0 below means the game ran and
        // ended.
        return 2;
    }
    while (window.runOnce()) {
    }
    return 0;
}

}  // namespace engine
