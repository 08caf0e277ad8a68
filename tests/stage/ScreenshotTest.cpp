#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/GameSceneTest.h"

namespace stage_tests {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb rgbOf(std::uint32_t pixel) {
    return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff),
            static_cast<int>((pixel >> 8) & 0xff)};
}

Rgb rgbOf(engine::Color color) {
    const auto byte = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

// A pixel of a PNG counted from its top left; black when it cannot be read.
Rgb pngPixel(const std::string& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return {0, 0, 0};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return {0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_FreeSurface(rgba);
    return rgbOf(pixel);
}

::testing::AssertionResult near(Rgb seen, Rgb expected) {
    constexpr int tolerance = 3;
    if (std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
        std::abs(seen.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << "), expected (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

// The interface is dark iron; fear fills the gauge in blood red.
bool dark(Rgb c) { return c.r < 60 && c.g < 60 && c.b < 70; }
bool red(Rgb c) { return c.r > 100 && c.r > 2 * c.g && c.r > 2 * c.b; }

class ScreenshotTest : public GameSceneTest {
protected:
    // A canvas point (origin at the centre, y up).
    Rgb at(float x, float y) {
        return rgbOf(canvas_.pixel(static_cast<int>(x + 320), static_cast<int>(568 - y)));
    }
    // How different two item slots look: the mean difference of their pixels, 0..255.
    double slotDifference(float xA, float xB) {
        constexpr float slotY = 462, half = 40;
        double sum = 0;
        int samples = 0;
        for (float dy = -half; dy <= half; dy += 4) {
            for (float dx = -half; dx <= half; dx += 4) {
                const Rgb a = at(xA + dx, slotY + dy), b = at(xB + dx, slotY + dy);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                ++samples;
            }
        }
        return sum / (3.0 * samples);
    }
    static Rgb placeholder(const char* path) {
        return rgbOf(engine::SceneRenderer::placeholderColor(path));
    }

    engine::OffscreenCanvas canvas_;
};

TEST_F(ScreenshotTest, ViewOneShowsTheRoomTheFooterTwoItemsAndTheGauge) {
    ASSERT_TRUE(canvas_.valid());
    playChapterOneOn(1);
    // Held without being given, so that no item talk covers the picture.
    stage()->itemList = {"item1", "item2"};
    stage()->setItemBox();
    manager().powerGaugeSprite->setFillAmount(0.4f);
    driver().stepFrame();

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "nightcell-game-view1.png";
    std::filesystem::remove(file);
    engine::installHeadlessDrawing(engine());
    std::string error;
    ASSERT_TRUE(engine().screenshotHook(file.string(), error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    canvas_.draw(engine());
    // The view sits 40 above the canvas centre; its 640 x 740 picture is drawn at its own size.
    const Rgb room = pngPixel(std::string(NIGHTCELL_DRAWN_ASSETS) + "/Bg/Bg01.png", 40, 370 - (-300 - 40));
    EXPECT_TRUE(near(at(-280, -300), room)) << "the room";
    EXPECT_FALSE(near(room, placeholder("Bg/Bg01"))) << "the room's own picture";
    EXPECT_TRUE(dark(at(-170, -340))) << "the footer bar";
    EXPECT_FALSE(near(at(-250, -390), placeholder("UI/Common#footer_prev")))
        << "its previous button is drawn";
    // An icon, drawn or a placeholder, changes its slot; the empty third slot is the bare slot.
    constexpr float emptySlot = -0.3f;
    EXPECT_GT(slotDifference(-228.68f, emptySlot), 10) << "item 1 in the first slot";
    EXPECT_GT(slotDifference(-112.66f, emptySlot), 10) << "item 2 in the second";
    EXPECT_TRUE(dark(at(-0.3f + 40, 462 + 40))) << "the third slot is empty";
    EXPECT_TRUE(red(at(-100, 534))) << "the filled part of the gauge";
    EXPECT_TRUE(dark(at(150, 534))) << "its empty part";
}

}  // namespace
}  // namespace stage_tests
