#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "ads/AdObjPosDown.h"
#include "ads/AdObjPosUp.h"
#include "ads/AdsBannerLayout.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"

namespace {

class AdObjPosTest : public testing_support::EngineTest {
protected:
    AdObjPosTest() : EngineTest(ads_test::assetsDir()) {}
    ~AdObjPosTest() override { AdsBannerLayout::withdraw(); }

    struct Moved {
        float down, upEarly, up;
    };

    // Where a shifted-down and a shifted-up object stand: after the first
    // frame, just before a second, and after it.
    Moved shifts(int shiftCount) {
        engine::GameObject* down = make("Down");
        down->setLocalPosition({0, 100, 0});
        down->addComponent<AdObjPosDown>()->iShiftCount = shiftCount;
        engine::GameObject* up = make("Up");
        up->setLocalPosition({0, 100, 0});
        up->addComponent<AdObjPosUp>()->iShiftCount = shiftCount;
        driver().stepFrame();
        Moved moved{down->localPosition().y - 100, 0, 0};
        driver().advance(0.9);
        moved.upEarly = up->localPosition().y - 100;
        driver().advance(0.2);
        moved.up = up->localPosition().y - 100;
        return moved;
    }
};

TEST_F(AdObjPosTest, objectsMoveOutOfTheWayOfAnEnlargedBanner) {
    AdsBannerLayout::publish({1.125f, false});
    const Moved once = shifts(1);
    EXPECT_NEAR(once.down, -11.111f, 1e-3);
    EXPECT_EQ(once.upEarly, 0) << "the upward shift waits a second";
    EXPECT_NEAR(once.up, 11.111f, 1e-3);
    EXPECT_NEAR(shifts(2).up, 22.222f, 1e-3);
}

TEST_F(AdObjPosTest, nothingMovesWithoutAnEnlargedBannerOrWhenBannersSizeThemselves) {
    for (AdsBannerLayout::Facts facts :
         {AdsBannerLayout::Facts{1.0f, false}, AdsBannerLayout::Facts{0.5f, false},
          AdsBannerLayout::Facts{1.125f, true}}) {
        AdsBannerLayout::publish(facts);
        const Moved moved = shifts(1);
        EXPECT_EQ(moved.down, 0) << facts.fScale;
        EXPECT_EQ(moved.up, 0) << facts.fScale;
    }
}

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
