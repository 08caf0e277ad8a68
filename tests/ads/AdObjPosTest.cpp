// Layout shifts out of the way of a banner that grew on a wide screen.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "ads/AdObjPosDown.h"
#include "ads/AdObjPosUp.h"
#include "ads/AdsManager.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"

namespace {

const engine::ScreenFacts wideScreen{1080, 1920, 3.0f, 480, 480};   // scale 1.125
const engine::ScreenFacts narrowScreen{640, 1136, 2.0f, 320, 320};  // scale 1

class AdObjPosTest : public testing_support::EngineTest {
  protected:
    AdObjPosTest() : EngineTest(ads_test::assetsDir()) {}

    struct Moved {
        float down, upEarly, up;
    };

    // Where a shifted-down and a shifted-up object stand: after the first
    // frame, just before a second, and after it.
    Moved shifts(int shiftCount) {
        // Both objects start at y 100, so taking 100 away leaves the shift alone.
        engine::GameObject* down = make("Down");
        down->setLocalPosition({0, 100, 0});
        down->addComponent<AdObjPosDown>()->iShiftCount = shiftCount;
        engine::GameObject* up = make("Up");
        up->setLocalPosition({0, 100, 0});
        up->addComponent<AdObjPosUp>()->iShiftCount = shiftCount;
        driver().stepFrame();
        Moved moved{down->localPosition().y - 100, 0, 0};
        // The upward shift is read on both sides of the one-second mark: 0.9 is still before it,
        // and 0.2 more makes 1.1.
        driver().advance(0.9);
        moved.upEarly = up->localPosition().y - 100;
        driver().advance(0.2);
        moved.up = up->localPosition().y - 100;
        return moved;
    }

    // The ad manager of a scene, on the given screen.
    void startAds(const char* scene, const engine::ScreenFacts& screen) {
        // The device is set before the scene loads, so the scene starts on the wanted screen. A
        // failed ASSERT here leaves only this helper, not the test that called it.
        device_.emplace("en_US", screen);
        ASSERT_TRUE(engine().loadSceneNow(scene));
        ASSERT_NE(AdsManager::instance(), nullptr);
    }

    // Held by the fixture so that the setting lasts for the whole test.
    std::optional<ads_test::DeviceSetting> device_;
};

TEST_F(AdObjPosTest, objectsMoveOutOfTheWayOfAnEnlargedBanner) {
    startAds("AdsRunOff", wideScreen);
    const Moved once = shifts(1);
    EXPECT_NEAR(once.down, -11.111f, 1e-3);
    EXPECT_EQ(once.upEarly, 0) << "the upward shift waits a second";
    EXPECT_NEAR(once.up, 11.111f, 1e-3);
    // The second call makes fresh objects at y 100, so 22.222 is the shift for a count of two, not
    // a sum with the first.
    EXPECT_NEAR(shifts(2).up, 22.222f, 1e-3);
}

TEST_F(AdObjPosTest, nothingMovesOnANarrowScreen) {
    startAds("AdsRunOff", narrowScreen);
    const Moved moved = shifts(1);
    EXPECT_EQ(moved.down, 0);
    EXPECT_EQ(moved.up, 0);
}

// Uses the same wide screen as the first test, so the missing shift comes from the scene's own
// banner setting.
TEST_F(AdObjPosTest, aBannerThatSizesItselfTurnsTheShiftsOff) {
    startAds("AdsRunAdjust", wideScreen);
    EXPECT_TRUE(AdsManager::instance()->bAdjustBanner);
    const Moved moved = shifts(1);
    EXPECT_EQ(moved.down, 0);
    EXPECT_EQ(moved.up, 0);
}

// No scene is started here, so there is no manager to ask. The capture must open before shifts,
// because the errors are logged while the objects run.
TEST_F(AdObjPosTest, withoutAnAdManagerBothLogAndStay) {
    engine::Log::startCapture();
    const Moved moved = shifts(1);
    const std::string log = engine::Log::stopCapture();
    EXPECT_EQ(moved.down, 0);
    EXPECT_EQ(moved.up, 0);
    EXPECT_NE(log.find("ERROR NullReferenceException >> AdObjPosDown"), std::string::npos) << log;
    EXPECT_NE(log.find("ERROR NullReferenceException >> AdObjPosUp"), std::string::npos) << log;
}

}  // namespace
