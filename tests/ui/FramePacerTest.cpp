/*
 * Runs the frame pacer on a simulated clock, so nothing really sleeps: the wait it returns is
 * simply added to the current time. A frame is a wait, a step, its cost, and then a report of how
 * long the present took. The tests check the step rate, the return to schedule after a stall, and
 * when the pacer can tell that presents wait.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/FramePacer.h"

namespace {

using engine::FramePacer;
using engine::Micros;

// Runs the pacer over `seconds` of simulated time, each frame costing `work`
// and its present `present`; how many steps were taken.
int stepsIn(double seconds, Micros work, Micros present, FramePacer& pacer) {
    Micros now = 0;
    int steps = 0;
    while (now < engine::secondsToMicros(seconds)) {
        now += pacer.waitBeforeStep(now);
        ++steps;
        now += work + present;
        pacer.presented(present);
    }
    return steps;
}

TEST(FramePacerTest, NeverMoreThanSixtyStepsASecondWhateverPresentsCost) {
    struct Case {
        const char* what;
        Micros work, present;
        bool waits;
    };
    const Case cases[] = {
        {"presents that return at once (vsync claimed, not done)", 300, 50, false},
        {"a 144 Hz display's waits", 300, 6'900, true},
        {"a 60 Hz display's waits", 300, 16'000, true},
        {"costly frames", 9'000, 1'000, false},
    };
    for (const Case& c : cases) {
        // A new pacer for each case, as it carries its schedule and its measured presents from
        // step to step.
        FramePacer pacer;
        const int steps = stepsIn(10.0, c.work, c.present, pacer);
        // Ten seconds hold 600 periods, and the step at time zero makes 601.
        EXPECT_LE(steps, 601) << c.what;
        EXPECT_GE(steps, 590) << c.what << ": the game still runs at full rate";
        EXPECT_EQ(pacer.presentsWait(), c.waits) << c.what;
    }
}

TEST(FramePacerTest, AStallStartsTheScheduleAgainInsteadOfABurstOfSteps) {
    FramePacer pacer;
    Micros now = 0;
    EXPECT_EQ(pacer.waitBeforeStep(now), 0) << "the first step is due at once";
    now += 1'000;
    EXPECT_EQ(pacer.waitBeforeStep(now), FramePacer::period - 1'000) << "the rest of the period is slept";
    now += FramePacer::period - 1'000;
    now += 500'000;  // half a second lost (a window dragged, a slow disk)
    // The half second is about 30 periods late, yet only this one step is due at once; the next
    // waits a nearly full period, counted from here.
    EXPECT_EQ(pacer.waitBeforeStep(now), 0);
    now += 1'000;
    EXPECT_EQ(pacer.waitBeforeStep(now), FramePacer::period - 1'000) << "no catching up";
}

TEST(FramePacerTest, WhetherPresentsWaitIsOnlyToldOnceEnoughWereSeen) {
    FramePacer pacer;
    // Presents of 16,000 count as waiting in the longer runs above, but five are too few to judge
    // by, so the answer stays false.
    for (int i = 0; i < 5; ++i) pacer.presented(16'000);
    EXPECT_FALSE(pacer.presentsMeasured());
    EXPECT_FALSE(pacer.presentsWait());
}

}  // namespace
