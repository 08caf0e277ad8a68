/*
 * Taps the buttons of the "Buttons" fixture scene through the driver and compares the lines the
 * recorders wrote to the shared journal with the expected ones. The scene is loaded again before
 * each test, so a test may freely change a button's public fields between taps. tapAndRead returns
 * only what is in the journal right after the tap; whatever arrives later has to be read with
 * journal() once the clock has been advanced.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "core/BtnMng.h"
#include "core/TimeManager.h"

using Target = MyLib::MyDT::EnumBtnTarget;
using Lines = std::vector<std::string>;

class BtnMngTest : public CoreFixtureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine().loadSceneNow("Buttons"));
        driver().stepFrame();
    }
    // Dereferences both lookups unchecked, so the name must belong to an object in the scene that
    // has a BtnMng.
    BtnMng& button(const std::string& name) { return *engine().find(name)->getComponent<BtnMng>(); }
    Lines tapAndRead(const std::string& name) {
        Recorder::journal().clear();
        EXPECT_EQ(driver().tap(name), "");
        return journal();
    }
};

TEST_F(BtnMngTest, EveryTapRestartsTheIdleCountEvenWhenItSendsNothing) {
    TimeManager& timer = *TimeManager::instance();
    timer.startAdCount(0);
    driver().advance(5);
    // Shows that the count had really moved; without this the zero after the tap would prove
    // nothing.
    ASSERT_GT(timer.iIdleSec, 3);
    EXPECT_EQ(tapAndRead("InertBtn"), Lines{});
    EXPECT_EQ(timer.iIdleSec, 0);

    button("NoArgsBtn").bBlocked = true;
    driver().advance(5);
    EXPECT_EQ(tapAndRead("NoArgsBtn"), Lines{});
    EXPECT_EQ(timer.iIdleSec, 0);
    EXPECT_TRUE(button("NoArgsBtn").bBlocked) << "a blocked tap stops before it would clear the block";
}

TEST_F(BtnMngTest, TheMethodGoesToEveryComponentOfTheTargetWithTheArrayOnlyWhenThereIsOne) {
    EXPECT_EQ(tapAndRead("NoArgsBtn"), (Lines{"first both", "second both"}));
    EXPECT_EQ(tapAndRead("ArgsBtn"), (Lines{"first both 7", "second both 7"}));
}

TEST_F(BtnMngTest, TargetKinds) {
    const std::vector<std::pair<std::string, Lines>> cases{
        {"OtherBtn", {"named hit"}},
        {"MissingBtn", {}},  // no object of that name
        {"SelfBtn", {"self hit"}},
        {"ParentBtn", {"holder hit"}},
        {"BgBtn", {}},  // the tagged object is hidden, and tag searches see active objects only
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(tapAndRead(name), expected) << name;
    EXPECT_FALSE(button("MissingBtn").goTarget);
}

TEST_F(BtnMngTest, AnUnknownTargetKindKeepsTheTargetOfThePreviousTap) {
    BtnMng& odd = button("OddTargetBtn");
    odd.target = static_cast<Target>(9);
    EXPECT_EQ(tapAndRead("OddTargetBtn"), Lines{}) << "no previous target yet";
    odd.target = Target::Other;
    EXPECT_EQ(tapAndRead("OddTargetBtn"), Lines{"named hit"});
    odd.target = static_cast<Target>(9);
    EXPECT_EQ(tapAndRead("OddTargetBtn"), Lines{"named hit"});
}

TEST_F(BtnMngTest, ADelayedSendArrivesAfterTheWaitWithWhatTheButtonHoldsThen) {
    EXPECT_EQ(tapAndRead("DelayBtn"), Lines{});
    button("DelayBtn").args = {"changed"};
    // 0.45 s and then 0.06 s more bracket a wait of about half a second: nothing at 0.45,
    // everything by 0.51.
    driver().advance(0.45);
    EXPECT_EQ(journal(), Lines{});
    driver().advance(0.06);
    EXPECT_EQ(journal(), (Lines{"first hitArgs changed", "second hitArgs changed"}));
}

TEST_F(BtnMngTest, TwoTapsOnADelayedButtonSendTwiceAndARemovedButtonSendsNothing) {
    tapAndRead("DelayBtn");
    driver().advance(0.2);
    // Not tapAndRead, which would empty the journal between the two taps. Two sends to two
    // recorders make the four lines.
    ASSERT_EQ(driver().tap("DelayBtn"), "");
    driver().advance(1);
    EXPECT_EQ(journal().size(), 4u);

    tapAndRead("DelayBtn");
    engine().destroy(engine().find("DelayBtn"));
    driver().advance(1);
    EXPECT_EQ(journal(), Lines{});
}

TEST_F(BtnMngTest, SendingARoutineNameStartsItAtOnceWithTheArray) {
    EXPECT_EQ(tapAndRead("RoutineBtn"), (Lines{"first scRoutine starts go", "second scRoutine starts go"}));
    driver().advance(1);
    // Two start lines plus two end lines; the end lines come only as time passes.
    EXPECT_EQ(journal().size(), 4u);
    EXPECT_EQ(journal().back(), "second scRoutine ends");
}

TEST_F(BtnMngTest, AButtonBoundToAppManagerReloadsTheSceneAndTheServicesStayOne) {
    const TimeManager* timer = TimeManager::instance();
    ASSERT_EQ(driver().tap("AppBtn"), "");
    driver().stepFrame();
    EXPECT_EQ(TimeManager::instance(), timer);
    int timers = 0;
    // Adds one for each object that carries a TimeManager, so a second copy brought in by the
    // reload would give 2.
    engine().forEachObject([&](const engine::GameObject& o) { timers += o.getComponent<TimeManager>() != nullptr; });
    EXPECT_EQ(timers, 1);
    EXPECT_EQ(tapAndRead("OtherBtn"), Lines{"named hit"}) << "the buttons of the new copy work";
}
