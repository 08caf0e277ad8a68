#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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
// as pause, closing as quit.
class GameWindow {
public:
    GameWindow(Engine& engine, WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False, with the reason, when no window can be opened (no display).
    bool open(std::string& error);
    // Handles what happened, then runs and draws one frame unless paused;
    // false once the game has ended (its quit calls run, its preferences saved).
    bool runOnce();
    void handle(const SDL_Event& event);

    // The canvas point under a window point; none on the bars.
    std::optional<Vec2> canvasPoint(float windowX, float windowY) const;
    bool paused() const { return paused_; }
    SDL_Window* window() const { return window_; }

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void updatePause();
    void applyResolution(int width, int height, bool fullScreen);
    void publishScreen();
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
    std::unique_ptr<SceneRenderer> scene_;
    Pointer pointer_;
    std::optional<SDL_FingerID> finger_;
    bool vsync_ = false;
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
