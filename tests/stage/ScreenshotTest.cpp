#include <cmath>
#include <filesystem>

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

class ScreenshotTest : public GameSceneTest {
protected:
    // A canvas point (origin at the centre, y up).
    Rgb at(float x, float y) {
        return rgbOf(canvas_.pixel(static_cast<int>(x + 320), static_cast<int>(568 - y)));
    }
    // Whether anything other than `empty` shows in the square of `half` around a point:
    // an icon in a slot, whether drawn or still a placeholder.
    bool shows(float x, float y, float half, Rgb empty) {
        for (float dy = -half; dy <= half; dy += 4)
            for (float dx = -half; dx <= half; dx += 4)
                if (!near(at(x + dx, y + dy), empty)) return true;
        return false;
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
    EXPECT_TRUE(near(at(-280, -300), placeholder("Bg/Bg01"))) << "the room";
    EXPECT_TRUE(near(at(-170, -340), {20, 20, 28})) << "the footer bar";
    EXPECT_TRUE(near(at(-250, -390), placeholder("UI/Common#footer_prev")))
        << "its previous button";
    constexpr Rgb emptySlot = {30, 30, 40};
    constexpr float iconHalf = 40;
    EXPECT_TRUE(shows(-228.68f, 462, iconHalf, emptySlot)) << "item 1 in the first slot";
    EXPECT_TRUE(shows(-112.66f, 462, iconHalf, emptySlot)) << "item 2 in the second";
    EXPECT_FALSE(shows(-0.3f, 462, iconHalf, emptySlot)) << "the third slot is empty";
    EXPECT_TRUE(near(at(-100, 534), {200, 30, 40})) << "the filled part of the gauge";
    EXPECT_TRUE(near(at(150, 534), {40, 20, 20})) << "its empty part";
}

}  // namespace
}  // namespace stage_tests
