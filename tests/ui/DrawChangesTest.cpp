/*
 * Checks that the renderer asks for a new picture only when the visible scene has changed, and
 * that it keeps costly pictures instead of making them again. collectChanges tells whether the
 * scene differs from what was drawn, and drawCollected then paints what was collected. SetUp does
 * this once, so the tests start from a scene already on the canvas. Later tests use canvas.draw
 * and read the counts of kept boxes and scaled copies. A last test tells software rasterisers from
 * GPUs by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiAssets.h"

namespace {

class DrawChangesTest : public testing_support::EngineTest {
protected:
    DrawChangesTest() : EngineTest(UiAssets::folder()) {}
    void SetUp() override {
        ASSERT_TRUE(engine().loadSceneNow("Widgets"));
        driver().stepFrame();
        // The first collection must report a change, or the canvas would still be blank when the
        // tests read it.
        ASSERT_TRUE(renderer().collectChanges(engine())) << "nothing drawn yet";
        renderer().drawCollected(engine());
    }

    engine::SceneRenderer& renderer() { return canvas.sceneRenderer(); }
    engine::Sprite* sprite(const std::string& path) { return engine().find(path)->getComponent<engine::Sprite>(); }
    // The colour at a canvas point (origin at the centre, y up) as 0xRRGGBB.
    std::uint32_t at(float x, float y) {
        // The canvas is 640 by 1136, so its centre is pixel (320, 568) and y is turned round:
        // (-200, 300) is pixel (120, 268). The shift drops the alpha byte, which is the lowest.
        return canvas.pixel(static_cast<int>(x + 320), static_cast<int>(568 - y)) >> 8;
    }

    engine::OffscreenCanvas canvas;
};

TEST_F(DrawChangesTest, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    driver().stepFrames(3);
    EXPECT_FALSE(renderer().collectChanges(engine())) << "a still scene needs no drawing";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    engine::Pointer pointer;
    // The changes pile up: each case runs on the scene the earlier ones left, so a new case must
    // touch something that is still visible there.
    const Case cases[] = {
        {"a label's text", [&] { engine().find("Back/Counter")->getComponent<engine::Label>()->text = "one"; }},
        {"a position", [&] { engine().find("Back/Red")->setLocalPosition({-190, 300, 0}); }},
        {"a widget's alpha", [&] { sprite("Back/Red")->setAlpha(0.5f); }},
        {"a panel's alpha", [&] { engine().find("Faded")->getComponent<engine::Panel>()->alpha = 0.25f; }},
        {"a gauge's fill", [&] { sprite("Back/Gauge")->setFillAmount(0.7f); }},
        {"an atlas entry", [&] { sprite("Back/Tile")->spriteName = "red"; }},
        {"an object hidden", [&] { engine().find("Back/Over")->setActive(false); }},
        {"the camera", [&] { engine().find("Camera")->setLocalPosition({5, 0, 0}); }},
        {"a button held down", [&] { pointer.press(engine(), {0, -300}); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(renderer().collectChanges(engine())) << c.what;
        renderer().drawCollected(engine());
        // Asking again with nothing altered shows that the change was used up by the drawing and
        // is not reported for ever.
        EXPECT_FALSE(renderer().collectChanges(engine())) << c.what << ", once drawn";
    }
}

TEST_F(DrawChangesTest, ATweenRedrawsEveryFrameWhileItRunsAndNotAfter) {
    auto* fade = engine().find("Back/Red")->addComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0.2f;
    fade->duration = 0.25f;
    engine().activateTree(*engine().find("Back/Red"));
    int drawn = 0;
    // Sixty frames are a full second, four times the tween's 0.25 s, so most of the loop checks
    // the time after it has come to rest.
    for (int frame = 0; frame < 60; ++frame) {
        driver().stepFrame();
        if (renderer().collectChanges(engine())) {
            renderer().drawCollected(engine());
            ++drawn;
        }
    }
    // 0.25 s at 60 frames a second is 15 frames; the bounds leave a little room for the first and
    // last one.
    EXPECT_GE(drawn, 14) << "each of the tween's 15 frames";
    EXPECT_LE(drawn, 17) << "and nothing once it rests";
}

TEST_F(DrawChangesTest, APlaceholderIsKeptAsOnePictureOnceItStaysTheSameSize) {
    const auto placeholder = engine::SceneRenderer::placeholderColor("UiFixture/NoSuchPicture");
    // Each channel is rounded to a byte and packed as 0xRRGGBB, the form at() returns.
    const auto expected = static_cast<std::uint32_t>(std::lround(placeholder.r * 255)) << 16 |
                          static_cast<std::uint32_t>(std::lround(placeholder.g * 255)) << 8 |
                          static_cast<std::uint32_t>(std::lround(placeholder.b * 255));
    // Read before the next draw, so these are the colours painted directly in SetUp, to compare
    // with those of the kept box.
    const std::uint32_t painted = at(60, 350), paintedText = at(150, 300);
    EXPECT_EQ(painted, expected);
    canvas.draw(engine());
    // This is the second draw at an unchanged size, which is when the box becomes worth keeping.
    EXPECT_EQ(renderer().placeholders().keptBoxes(), 1u);
    EXPECT_EQ(at(60, 350), painted) << "the kept box looks as the painted one";
    EXPECT_EQ(at(150, 300), paintedText);

    // A box that grows at every frame is painted, not kept at every size.
    auto* missing = engine().find("Back/Missing");
    for (int frame = 1; frame <= 10; ++frame) {
        // The width factor runs from 1.05 to 1.5 and differs in every frame, so no size is seen
        // twice.
        missing->setLocalScale({1 + 0.05f * frame, 1, 1});
        canvas.draw(engine());
    }
    EXPECT_EQ(renderer().placeholders().keptBoxes(), 1u) << "only the size it stayed at";
    EXPECT_EQ(at(60, 350), painted);
}

TEST_F(DrawChangesTest, APictureDrawnLargerThanItIsIsScaledOnceAndAPlainOneIsAFill) {
    // The 4 x 2 atlas picture drawn whole at 80 x 80.
    auto* tile = sprite("Back/Tile");
    tile->atlas.clear();
    tile->picture = "UiFixture/Tiles";
    canvas.draw(engine());
    // The second draw must reuse the scaled copy of the first; the count would otherwise go beyond
    // one.
    canvas.draw(engine());
    EXPECT_EQ(renderer().pictures().scaledCopies(), 1u) << "the one picture that is scaled";
    // The samples lie 20 to either side of x = 200, well inside each half, so blending at the seam
    // cannot touch them.
    EXPECT_EQ(at(180, -100), 0xff0000u) << "its left half";
    EXPECT_EQ(at(220, -100), 0x0000ffu) << "its right half";
    // The plain pictures (white, red, blue) are filled rectangles, colours and alphas as before.
    EXPECT_EQ(at(0, 0), 0xffffffu);
    EXPECT_EQ(at(-200, 300), 0xff0000u);
}

TEST(RendererChoiceTest, MesasSoftwareRasterisersAreToldFromGpus) {
    EXPECT_TRUE(engine::isSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(engine::isSoftwareRasteriser("softpipe"));
    EXPECT_TRUE(engine::isSoftwareRasteriser("Software Rasterizer"));
    // This GPU name also contains "LLVM", so that word alone must not decide.
    EXPECT_FALSE(engine::isSoftwareRasteriser("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(engine::isSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    // An unknown, empty name counts as a GPU.
    EXPECT_FALSE(engine::isSoftwareRasteriser(""));
}

}  // namespace
