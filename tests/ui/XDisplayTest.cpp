// The window on a real X server with no window manager: Xvfb, started for the
// test when it is installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/WindowRunner.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RunProgram.h"
#include "tests/ui/UiAssets.h"

namespace {

constexpr int screenWidth = 1280, screenHeight = 1024;

// An X server of its own on a free display, for as long as it lives.
class Xvfb {
public:
    Xvfb() {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            // It goes when the test goes, and keeps off the test's output (which the runner waits on).
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(ready[1]);
            const std::string screen = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The server writes its display number and a newline once it takes connections.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && ::poll(&wait, 1, 10'000) == 1 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        if (c == '\n' && !number.empty()) display_ = ":" + number;
        ::close(ready[0]);
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // Empty when no server could be started.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

class XDisplayTest : public testing_support::EngineTest {
protected:
    XDisplayTest() : EngineTest(UiAssets::folder()) {}

    void SetUp() override {
        if (server.display().empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
        remember("DISPLAY", server.display());
        remember("SDL_VIDEODRIVER", "x11");
        window.emplace(engine(), engine::WindowOptions{});
        std::string error;
        ASSERT_TRUE(window->open(error)) << error;
        ASSERT_TRUE(engine().loadSceneNow("Widgets"));
        runFrames(5);
    }
    void TearDown() override {
        window.reset();
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    // Sets a variable for this test only.
    void remember(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(window->runOnce());
    }
    void pressF11() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(window->window());
        event.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&event);
        runFrames(10);
    }

    Display* x() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(window->window(), &info);
        return info.info.x11.display;
    }
    Window xWindow() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(window->window(), &info);
        return info.info.x11.window;
    }
    // The window's size as the X server has it.
    SDL_Point realSize() {
        XWindowAttributes attributes{};
        XGetWindowAttributes(x(), xWindow(), &attributes);
        return {attributes.width, attributes.height};
    }
    // A pixel of the window as the X server shows it, as 0xRRGGBB.
    unsigned long shown(int wx, int wy) {
        XImage* image = XGetImage(x(), xWindow(), wx, wy, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) return 0xdeadbeef;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return pixel;
    }
    // Where a canvas point (origin at the centre, y up) lands in a window of this size.
    static SDL_Point inWindow(SDL_Point size, float cx, float cy) {
        const SDL_FRect box = engine::letterbox(size.x, size.y);
        return {static_cast<int>(box.x + (cx + 320) * box.w / 640), static_cast<int>(box.y + (568 - cy) * box.h / 1136)};
    }
    // The canvas's red box and its white background, where the window shows them.
    void expectTheWholeCanvasLetterboxed(const char* when) {
        const SDL_Point size = realSize();
        int sdlWidth = 0, sdlHeight = 0;
        SDL_GetWindowSize(window->window(), &sdlWidth, &sdlHeight);
        EXPECT_EQ(sdlWidth, size.x) << when << ": SDL and X agree on the window's size";
        EXPECT_EQ(sdlHeight, size.y) << when;
        const SDL_Point red = inWindow(size, -200, 300), white = inWindow(size, 0, 0), corner = inWindow(size, 310, -560);
        EXPECT_EQ(shown(red.x, red.y), 0xff0000u) << when << ": the red box is where the canvas has it";
        EXPECT_EQ(shown(white.x, white.y), 0xffffffu) << when;
        EXPECT_EQ(shown(corner.x, corner.y), 0xffffffu) << when << ": the canvas's far corner is in the window";
        const SDL_FRect box = engine::letterbox(size.x, size.y);
        if (box.x >= 2) {
            EXPECT_EQ(shown(static_cast<int>(box.x) - 2, size.y / 2), 0u) << when << ": a black bar";
        }
    }

    Xvfb server;
    std::optional<engine::GameWindow> window;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(XDisplayTest, FullScreenWithoutAWindowManagerFillsTheDisplayLetterboxedAndComesBack) {
    const SDL_Point before = realSize();
    expectTheWholeCanvasLetterboxed("in a window");

    pressF11();
    EXPECT_EQ(realSize().x, screenWidth) << "the window covers the display";
    EXPECT_EQ(realSize().y, screenHeight);
    expectTheWholeCanvasLetterboxed("full screen");

    pressF11();
    EXPECT_EQ(realSize().x, before.x) << "back at its size";
    EXPECT_EQ(realSize().y, before.y);
    expectTheWholeCanvasLetterboxed("back in a window");
}

// Without a display the game says so itself, before anything SDL or its
// drivers might print.
TEST(NoDisplayTest, OurMessageComesFirst) {
    struct Case {
        const char* what;
        const char* environment;
    };
    const Case cases[] = {
        {"no display at all", "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER"},
        {"a display nobody serves", "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=:4999"},
    };
    const std::string prefs = ::testing::TempDir() + "nightcell-no-display-" + std::to_string(::getpid()) + ".json";
    for (const Case& c : cases) {
        const auto run = testing_support::runProgram(std::string(c.environment) + " " + NIGHTCELL_BINARY +
                                                     " --assets " + UiAssets::folder() + " --scene Widgets --prefs " +
                                                     prefs);
        EXPECT_EQ(run.exitCode, 2) << c.what << ": " << run.output;
        EXPECT_EQ(run.output.rfind("nightcell: no display to open a window on", 0), 0u) << c.what << ": " << run.output;
        EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << c.what << ": " << run.output;
    }
    std::remove(prefs.c_str());
}

}  // namespace
