#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/FullScreen.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Math.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Engine;
class SceneRenderer;

struct WindowOptions {
    std::string title = "nightcell";
};

// Where the canvas goes in an output of the given size: as large as fits,
// centred, with bars on the sides that do not fit.
SDL_FRect letterbox(int outputWidth, int outputHeight);

// The game in a resizable window: the canvas scaled to fit, mouse and touch as
// taps, Escape as the back key, F11 for full screen, focus loss and minimising
// as pause, closing as quit. The clock steps 60 times a second; the window is
// drawn and presented only when the picture changed or the window needs it.
class GameWindow {
public:
    GameWindow(Engine& engine, WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False, with the reason, when no window can be opened (no display).
    bool open(std::string& error);
    // Waits for the next step, handles what happened, then runs one frame
    // unless paused and shows it if it looks different; false once the game
    // has ended (its quit calls run, its preferences saved).
    bool runOnce();
    void handle(const SDL_Event& event);

    // The canvas point under a window point; none on the bars.
    std::optional<Vec2> canvasPoint(float windowX, float windowY) const;
    bool paused() const { return paused_; }
    SDL_Window* window() const { return window_; }
    std::uint64_t presents() const { return presents_; }

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void updatePause();
    void applyResolution(int width, int height, bool fullScreen);
    void publishScreen();
    void sleepUntilStep();
    void drawIfChanged();
    void present();
    bool captureCanvas(const std::string& file, std::string& error);
    void finish();
    Micros frameStep();

    Engine& engine_;
    WindowOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    std::optional<FullScreen> fullScreen_;
    std::unique_ptr<SceneRenderer> scene_;
    Pointer pointer_;
    std::optional<SDL_FingerID> finger_;
    FramePacer pacer_;
    bool outputStale_ = true;  // the window must be shown again though the canvas is the same
    std::uint64_t presents_ = 0;
    bool pacingLogged_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool paused_ = false;
    bool closing_ = false;
    bool finished_ = false;
    bool backKey_ = false;
    std::uint64_t lastCounter_ = 0;
};

// Runs the game in a window until it quits; the exit code of the program.
int runWindowed(Engine& engine, const WindowOptions& options);

}  // namespace engine
