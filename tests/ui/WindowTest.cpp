/*
 * Runs the real SDL window code, by default on SDL's dummy video driver, and checks input,
 * pausing, closing, presenting, pacing and screenshots. The fixture opens a GameWindow on its
 * engine and loads the "Widgets" scene. Its helpers only queue SDL events; nothing happens until
 * the next runOnce(), which handles them, steps the game unless it is paused, and returns false
 * once the window has closed. The probe component counts what reaches the game, and letterbox()
 * supplies the mapping between canvas and window.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <filesystem>

#include "engine/backend/sdl/WindowRunner.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "engine/platform/ScreenCapture.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiAssets.h"

namespace {

namespace fs = std::filesystem;

// Counts the application events the window gives the game.
class WindowProbe : public engine::Component {
    NC_COMPONENT(WindowProbe, engine::Component)
public:
    int pauses = 0, resumes = 0, quits = 0, backKeys = 0;
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }
    void onQuit() override { ++quits; }
    // Asked on every update, so a key that stayed down for a second frame would be counted twice.
    void onUpdate() override { backKeys += engine::Device::backKeyPressed() ? 1 : 0; }
};

NC_METHODS(WindowProbe)

TEST(LetterboxTest, TheCanvasFitsAnyWindowWithBarsWhereItDoesNot) {
    struct Case {
        int w, h;
        SDL_FRect box;
    };
    // The canvas takes the largest scale at which it fits, and the spare room is split evenly. At
    // 1280 x 1136 the height allows scale 1, which leaves 640 spare pixels and a bar of 320 on
    // each side. At 320 x 568 the scale is a half and there are no bars.
    const Case cases[] = {{640, 1136, {0, 0, 640, 1136}},
                          {1280, 1136, {320, 0, 640, 1136}},
                          {640, 2272, {0, 568, 640, 1136}},
                          {320, 568, {0, 0, 320, 568}}};
    for (const Case& c : cases) {
        const SDL_FRect box = engine::letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(box.x, c.box.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.y, c.box.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.w, c.box.w) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.h, c.box.h) << c.w << "x" << c.h;
    }
}

class WindowTest : public testing_support::EngineTest {
protected:
    // The base class is built first, so engine() is ready when the window takes it. prefsFile() is
    // static because it is called before the fixture's own members exist.
    WindowTest() : EngineTest(UiAssets::folder(), prefsFile().string()), window(engine(), {}) {}

    static fs::path prefsFile() {
        return fs::temp_directory_path() / ("nightcell-window-prefs-" + std::to_string(::getpid()) + ".json");
    }

    void SetUp() override {
        // The file is removed before and after a test, so preferences found on disk were written
        // by that test.
        fs::remove(prefsFile());
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The 0 in the setenv call keeps a video driver that the environment already names. The
        // variable has to be set before open(), which starts the window.
        std::string error;
        // Where no window can be opened the test is skipped, not failed, and the rest of SetUp
        // does not run, so probe stays null.
        if (!window.open(error)) GTEST_SKIP() << error;
        ASSERT_TRUE(engine().loadSceneNow("Widgets"));
        probe = make("Probe")->addComponent<WindowProbe>();
    }
    void TearDown() override { fs::remove(prefsFile()); }

    // Where a canvas point is in the window.
    SDL_Point windowPoint(float x, float y) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.window(), &w, &h);
        const SDL_FRect box = engine::letterbox(w, h);
        // The canvas has its origin at the centre with y up, the window at its top left with y
        // down. In a 640 x 1136 window the canvas point (0, -300) becomes (320, 868).
        return {static_cast<int>(box.x + (x + 320) * box.w / 640), static_cast<int>(box.y + (568 - y) * box.h / 1136)};
    }
    // SDL copies the event into its queue, so the address of a local is enough.
    void push(SDL_Event event) { SDL_PushEvent(&event); }
    void mouse(Uint32 type, SDL_Point at) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window.window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = at.x;
        event.button.y = at.y;
        push(event);
    }
    void windowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window.window());
        event.window.event = static_cast<Uint8>(id);
        push(event);
    }
    void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        push(event);
    }

    engine::GameWindow window;
    WindowProbe* probe = nullptr;
};

TEST_F(WindowTest, AClickOnTheFixtureButtonReachesIt) {
    const SDL_Point button = windowPoint(0, -300);
    // The optional is empty for a point off the canvas, so this confirms that the button's pixel
    // is not on a bar.
    ASSERT_TRUE(window.canvasPoint(static_cast<float>(button.x), static_cast<float>(button.y)).has_value());
    // Press and release are both queued before one runOnce(), so a click that begins and ends
    // within a single frame still has to count.
    mouse(SDL_MOUSEBUTTONDOWN, button);
    mouse(SDL_MOUSEBUTTONUP, button);
    ASSERT_TRUE(window.runOnce());
    EXPECT_EQ(driver().labelText("Back/Counter"), "clicked");
}

TEST_F(WindowTest, LosingFocusPausesAndClosingQuitsWithThePreferencesSaved) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(window.runOnce());
    EXPECT_TRUE(window.paused());
    EXPECT_EQ(probe->pauses, 1);
    const auto frames = engine().clock().frame();
    // runOnce() goes on returning true while paused; only the frame count shows that the game
    // stands still.
    ASSERT_TRUE(window.runOnce());
    EXPECT_EQ(engine().clock().frame(), frames) << "a paused game runs no frames";

    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(window.runOnce());
    EXPECT_FALSE(window.paused());
    EXPECT_EQ(probe->resumes, 1);

    key(SDLK_ESCAPE);
    ASSERT_TRUE(window.runOnce());
    ASSERT_TRUE(window.runOnce());
    EXPECT_EQ(probe->backKeys, 1) << "Escape is the back key for one frame";

    engine().prefs().setInt("ClearStgNum", 3);
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(window.runOnce());
    EXPECT_EQ(probe->quits, 1);
    EXPECT_FALSE(window.runOnce()) << "a closed window stays closed";
    // A second Prefs object reads the file afresh, so the 3 has to have been saved on closing. The
    // test itself never asks for a save.
    engine::Prefs reread(prefsFile());
    EXPECT_EQ(reread.getInt("ClearStgNum"), 3);
}

TEST_F(WindowTest, TheWindowIsPresentedOnlyWhenThePictureChangesOrTheWindowNeedsIt) {
    ASSERT_TRUE(window.runOnce());
    const auto first = window.presents();
    EXPECT_EQ(first, 1u) << "the first frame is shown";
    // Ten more runs make eleven frames on the clock, yet the number of presents stays at one.
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(window.runOnce());
    EXPECT_EQ(window.presents(), first) << "a still scene is not presented again";
    EXPECT_EQ(engine().clock().frame(), 11u) << "while the clock still steps";

    engine().find("Back/Counter")->getComponent<engine::Label>()->text = "changed";
    ASSERT_TRUE(window.runOnce());
    EXPECT_EQ(window.presents(), first + 1) << "a changed text";

    // The picture is the same as before, so this present is owed to the window alone, and the run
    // after it shows that it happens once.
    windowEvent(SDL_WINDOWEVENT_EXPOSED);
    ASSERT_TRUE(window.runOnce());
    EXPECT_EQ(window.presents(), first + 2) << "an uncovered window";
    ASSERT_TRUE(window.runOnce());
    EXPECT_EQ(window.presents(), first + 2);
}

TEST_F(WindowTest, StepsComeSixtyASecondThoughPresentsReturnAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 30; ++frame) {
        // A new text on each frame forces a present each time; a still scene would present only
        // once.
        engine().find("Back/Counter")->getComponent<engine::Label>()->text = std::to_string(frame);
        ASSERT_TRUE(window.runOnce());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(window.presents(), 30u);
    // Thirty steps have 29 gaps between them, about 0.483 s. Only the lower bound is checked, so a
    // slow machine cannot fail the test.
    EXPECT_GE(seconds, 29.0 / 60) << "30 presents take half a second, not as long as drawing takes";
}

TEST_F(WindowTest, AScreenshotOfTheWindowIsTheCanvas) {
    // One frame is drawn first, so there is a picture to capture.
    ASSERT_TRUE(window.runOnce());
    const fs::path file = fs::temp_directory_path() / ("nightcell-window-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(engine::ScreenCapture::toFile(file.string(), error)) << error;
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 1136);
    SDL_FreeSurface(shot);
    fs::remove(file);
}

}  // namespace
