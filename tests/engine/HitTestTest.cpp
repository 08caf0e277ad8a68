/*
 * Checks which object a tap lands on in the "Taps" scene, by position through tapAt and by name
 * through the driver. The counter label shows which button's action really ran. The last test is
 * apart from this and covers the ranges and seeding of engine::Random.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

class HitTestTest : public testing_support::EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(engine().loadSceneNow("Taps")); }
    std::string counter() { return driver().labelText("Canvas/Counter"); }
};

TEST_F(HitTestTest, TheTopmostColliderByPanelDepthTakesTheTap) {
    EXPECT_EQ(engine().tapAt({0, 0}), engine().find("OneBtn"));
    EXPECT_EQ(counter(), "one");
    EXPECT_EQ(engine().tapAt({0, -200}), engine().find("Cover")) << "the front panel's cover lies over Under";
    EXPECT_EQ(counter(), "cover");
    EXPECT_EQ(engine().tapAt({0, 500}), nullptr);
    EXPECT_EQ(engine().tapAt({0, -400}), nullptr) << "an inactive collider takes no tap";
}

TEST_F(HitTestTest, AFullScreenBlockerSwallowsEveryTap) {
    engine().findIncludingInactive("Blocker")->setActive(true);
    EXPECT_EQ(engine().tapAt({0, 0}), engine().find("Blocker"));
    EXPECT_EQ(counter(), "zero");
    // The empty text means only that the tap could be sent. The blocker took it, so the counter
    // does not move.
    EXPECT_EQ(driver().tap("OneBtn"), "");
    EXPECT_EQ(counter(), "zero") << "a scripted tap goes through the same hit path";
    EXPECT_EQ(driver().tap("Door"), "Door is inactive");
    EXPECT_EQ(driver().tap("Canvas/Door"), "Canvas/Door is inactive") << "a path reaches hidden children";
    EXPECT_EQ(driver().tap("Nowhere"), "Nowhere does not exist");
    EXPECT_EQ(driver().tap("Canvas/Counter"), "Canvas/Counter has no collider");
}

TEST(RandomTest, RangesAreInclusiveExclusiveAsDocumented) {
    engine::Random random(3);
    bool sawLow = false, sawHigh = false;
    // With three possible values, 2000 draws practically cannot miss either end, and the fixed
    // seed makes each run the same. Integers stop at 2, one below the high end; for floats the
    // high end itself is let through.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        const float f = random.rangeFloat(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(random.range(5, 5), 5) << "an empty range gives its low end";
    engine::Random a(9), b(9);
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000)) << "a seed fixes the sequence";
}
