/*
 * Draws the Widgets fixture scene offscreen and compares single pixels with the colours expected
 * at known scene points. The path of a check is at(), which turns a scene point into a pixel, then
 * rgbOf, which splits it into channels, then near, which allows a small difference. A change to
 * the scene shows only after another canvas.draw, so tests draw again before they read. Further
 * tests look at text layout and at screenshots, taken first in this process and then by the game
 * binary.
 */
#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"

#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiAssets.h"

namespace {

namespace fs = std::filesystem;

// Signed, so that near can subtract two channels in either order.
struct Rgb {
    int r, g, b;
};

Rgb rgbOf(std::uint32_t pixel) {
    // Red is in the highest byte and alpha in the lowest, which is dropped: 0xff8000ff becomes
    // (255, 128, 0).
    return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff),
            static_cast<int>((pixel >> 8) & 0xff)};
}

Rgb rgbOf(engine::Color color) {
    // Rounds to the nearest byte where a plain cast would cut: 0.5 gives 127.5 and so 128.
    auto byte = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

::testing::AssertionResult near(Rgb seen, Rgb expected, int tolerance = 2) {
    // Each channel has to be within the tolerance by itself; a large error in one is not made up
    // for by the others.
    if (std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
        std::abs(seen.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << "), expected ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

constexpr Rgb red{255, 0, 0}, blue{0, 0, 255}, white{255, 255, 255};

class DrawingTest : public testing_support::EngineTest {
protected:
    DrawingTest() : EngineTest(UiAssets::folder()) {}
    void SetUp() override { ASSERT_TRUE(engine().loadSceneNow("Widgets")); }

    // The colour drawn at a canvas point (origin at the centre, y up).
    Rgb at(float x, float y) {
        // Subtracting y turns the upward scene axis into rows counted from the top: (0, 0) is
        // pixel (320, 568), and y = 300 is row 268.
        return rgbOf(canvas.pixel(static_cast<int>(x + 320), static_cast<int>(568 - y)));
    }
    // How many pixels of an area are far from a colour: what is written over it.
    int pixelsUnlike(Rgb colour, float left, float top, float right, float bottom) {
        int unlike = 0;
        // Walks upwards from bottom to top, so top must be the larger value; an area given the
        // other way round counts nothing.
        for (float y = bottom; y < top; ++y) {
            // The wide tolerance of 60 leaves out the faint edges of smoothed letters and counts
            // only pixels clearly unlike the ground.
            for (float x = left; x < right; ++x) unlike += near(at(x, y), colour, 60) ? 0 : 1;
        }
        return unlike;
    }

    engine::OffscreenCanvas canvas;
};

TEST_F(DrawingTest, PicturesPlaceholdersAtlasEntriesAndTextLandWhereTheSceneSays) {
    canvas.draw(engine());
    EXPECT_TRUE(near(at(-200, 300), red)) << "a picture by path";
    EXPECT_TRUE(near(at(0, 0), white)) << "the background";
    const Rgb placeholder = rgbOf(engine::SceneRenderer::placeholderColor("UiFixture/NoSuchPicture"));
    EXPECT_TRUE(near(at(60, 350), placeholder)) << "a missing picture is a box of its own colour";
    // The area holds 180 x 40 = 7200 points, of which the writing need only cover a little over
    // 100, so the exact font does not matter.
    EXPECT_GT(pixelsUnlike(placeholder, 60, 320, 240, 280), 100) << "with its path written on it";
    EXPECT_TRUE(near(at(200, -100), blue)) << "the atlas entry \"blue\", not the whole atlas picture";
    EXPECT_GT(pixelsUnlike(white, -300, 160, 100, 80), 400) << "the title text is drawn";
    // The two samples lie 50 to either side of the gauge's middle, one in each half.
    EXPECT_TRUE(near(at(-50, -450), red)) << "the filled half of the gauge";
    EXPECT_TRUE(near(at(50, -450), white)) << "the empty half shows what is behind";
}

TEST_F(DrawingTest, DepthsPanelsAndAlphasDecideWhatIsSeen) {
    canvas.draw(engine());
    EXPECT_TRUE(near(at(-200, -100), blue)) << "the higher depth is drawn over a later object";
    EXPECT_TRUE(near(at(200, 100), blue)) << "a front panel covers any depth in a panel behind it";
    // Red at half alpha over white keeps half of the white in green and blue: 127.5, so about 128.
    EXPECT_TRUE(near(at(200, -300), {255, 128, 128}, 3)) << "a panel at half alpha";
    // Half of a half is a quarter: three quarters of the white remain in green and blue, about
    // 191.
    EXPECT_TRUE(near(at(200, -380), {255, 191, 191}, 3)) << "alpha multiplies down the tree";

    engine().find("Faded")->setActive(false);
    // Depth 20 lifts this sprite over the one that covered it, so the same point goes from blue to
    // red.
    engine().find("Back/Under")->getComponent<engine::Sprite>()->depth = 20;
    canvas.draw(engine());
    EXPECT_TRUE(near(at(200, -300), white)) << "an inactive panel draws nothing";
    EXPECT_TRUE(near(at(-200, -100), red));
}

TEST_F(DrawingTest, ThePressedLookTintsTheButtonWhileTheFingerIsDown) {
    engine::Pointer pointer;
    pointer.press(engine(), {0, -300});
    canvas.draw(engine());
    // The pressed look takes blue from 255 down to 191, about three quarters.
    EXPECT_TRUE(near(at(0, -300), {0, 0, 191}));
    // The finger comes up over the same button, which makes it a click; the counter's text below
    // shows that it arrived.
    pointer.release(engine(), {0, -300});
    canvas.draw(engine());
    EXPECT_TRUE(near(at(0, -300), blue));
    EXPECT_EQ(driver().labelText("Back/Counter"), "clicked");
}

TEST_F(DrawingTest, TheCameraMovesTheViewAndHiddenSpritesDrawNothing) {
    engine().find("Camera")->setLocalPosition({100, 0, 0});
    canvas.draw(engine());
    // The camera moved right by 100, so what stood at x = -200 is now seen at -300.
    EXPECT_TRUE(near(at(-300, 300), red)) << "the red box seen 100 pixels further left";
    engine().find("Camera")->setLocalPosition({0, 0, 0});

    auto* tile = engine().find("Back/Tile")->getComponent<engine::Sprite>();
    tile->spriteName.clear();
    auto* redBox = engine().find("Back/Red")->getComponent<engine::Sprite>();
    redBox->setEnabled(false);
    canvas.draw(engine());
    EXPECT_TRUE(near(at(200, -100), white)) << "an atlas sprite with no entry name draws nothing";
    EXPECT_TRUE(near(at(-200, 300), white)) << "a disabled sprite draws nothing";

    tile->spriteName = "nothing-such";
    canvas.draw(engine());
    EXPECT_TRUE(near(at(200, -100), rgbOf(engine::SceneRenderer::placeholderColor("UiFixture/Tiles#nothing-such"))))
        << "an entry the atlas lacks is a placeholder named after both";
}

TEST_F(DrawingTest, TextIsRenderedOnceWhileItStaysOnScreen) {
    canvas.draw(engine());
    const auto rendered = canvas.sceneRenderer().text().renderedLines();
    // Stops the test here, because with a count of zero the next comparison would hold without any
    // text being drawn.
    ASSERT_GT(rendered, 0u) << "no font: install fonts-ipafont-gothic";
    for (int frame = 0; frame < 5; ++frame) canvas.draw(engine());
    // The counter is a running total, so five more draws with the same texts must leave it as it
    // was.
    EXPECT_EQ(canvas.sceneRenderer().text().renderedLines(), rendered);

    engine().find("Back/Counter")->getComponent<engine::Label>()->text = "one\ntwo";
    canvas.draw(engine());
    // Only the two lines of the new text are added; the other labels are not rendered again.
    EXPECT_EQ(canvas.sceneRenderer().text().renderedLines(), rendered + 2) << "a changed text renders its lines";
}

TEST_F(DrawingTest, LongTextWrapsAtTheWrapWidthAndJapaneseBreaksAnywhere) {
    canvas.draw(engine());
    engine::TextDrawer& drawer = canvas.sceneRenderer().text();
    const auto latin = drawer.layout("the door at the end of the hall", 28, 200);
    // With a single line the checks on line ends would prove nothing about wrapping. It also makes
    // sure the text was split at all.
    ASSERT_GT(latin.size(), 1u);
    for (const std::string& line : latin) {
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ') << "words break at spaces: \"" << line << "\"";
    }
    const auto japanese = drawer.layout("あいうえおかきくけこさしすせそたちつてと", 28, 150);
    ASSERT_GT(japanese.size(), 1u);
    std::string joined;
    for (const std::string& line : japanese) joined += line;
    // Joining the lines must give back the input exactly, which would fail if a break fell inside
    // a character's bytes or dropped one.
    EXPECT_EQ(joined, "あいうえおかきくけこさしすせそたちつてと") << "no character is cut or lost";
    // A wrap width of 0 leaves only the line breaks of the text itself, and a break at the end
    // gives an empty last line.
    EXPECT_EQ(drawer.layout("a\nb\n", 28, 0), (std::vector<std::string>{"a", "b", ""}));
}

TEST_F(DrawingTest, AScreenshotIsA640By1136PngWrittenWhole) {
    const fs::path folder = fs::temp_directory_path() / ("nightcell-shots-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    // Has to come before installHeadlessDrawing, since it checks the answer when there is nothing
    // to draw with.
    EXPECT_FALSE(engine::ScreenCapture::toFile((folder / "none.png").string(), error));
    EXPECT_EQ(error, "drawing is not built");

    engine::installHeadlessDrawing(engine());
    ASSERT_TRUE(engine::ScreenCapture::toFile((folder / "shot.png").string(), error)) << error;
    SDL_Surface* shot = IMG_Load((folder / "shot.png").string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 1136);
    SDL_FreeSurface(shot);
    // A leftover .part file would mean that the picture was not finished under its final name.
    EXPECT_FALSE(fs::exists(folder / "shot.png.part"));

    // No folder can be made under /proc, so this write fails, and the reason must be in error.
    EXPECT_FALSE(engine::ScreenCapture::toFile("/proc/no-such/shot.png", error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(folder);
}

// The game binary itself: a play script taps the fixture and takes a screenshot.
TEST(HeadlessScreenshotTest, APlayScriptScreenshotWritesAReadablePicture) {
    const fs::path folder = fs::temp_directory_path() / ("nightcell-play-shot-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The program runs inside the temporary folder, so the relative prefs.json and the script's
    // screenshot end up there and are removed with it. The other paths must therefore hold from
    // any working folder.
    const std::string command = "cd " + folder.string() + " && " + NIGHTCELL_BINARY + " --headless --assets " +
                                UiAssets::folder() + " --prefs prefs.json --scene Widgets --play " +
                                NIGHTCELL_FIXTURES + "/widgets.play";
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    SDL_Surface* loaded = IMG_Load((folder / "widgets.png").string().c_str());
    ASSERT_NE(loaded, nullptr) << output;
    // Brings the picture into R, G, B, A byte order whatever format the PNG loaded as, so the byte
    // reads below are right. The loaded surface is separate and is freed once converted.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 640);
    ASSERT_EQ(shot->h, 1136);
    // Row 268 and column 120 are the scene point (-200, 300). Rows are stepped by pitch, as they
    // may be padded, and each pixel takes 4 bytes.
    const auto* pixel = static_cast<const Uint8*>(shot->pixels) + 268 * shot->pitch + 120 * 4;
    EXPECT_TRUE(near({pixel[0], pixel[1], pixel[2]}, red)) << "the red box of the fixture";
    SDL_FreeSurface(shot);
    fs::remove_all(folder);
}

}  // namespace
