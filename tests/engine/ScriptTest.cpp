/*
 * Checks how script code reaches components: messages sent by name, routines that wait over
 * frames, and calls delayed by seconds. The fixtures step one frame and then clear the journal, so
 * that the create and start lines stay out of the comparisons. Time moves only when a test drives
 * it, at 60 frames a second, so waits can be checked to the exact frame.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/script/Send.h"
#include "tests/support/EngineTest.h"

using engine::Args;
using engine::GameObject;
using probes::journal;
using probes::Probe;

namespace {

// Copies the entries from index `from` on, so a test can skip lines it has already checked. `from`
// must not exceed the journal's size.
std::vector<std::string> journalSince(std::size_t from) {
    return {journal().begin() + static_cast<std::ptrdiff_t>(from), journal().end()};
}

}  // namespace

class SendTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        journal().clear();
        target = make("Target");
        // The order of adding matters: the tests expect `first` to answer a message before `loud`.
        first = target->addComponent<Probe>();
        first->label = "first";
        loud = target->addComponent<probes::LoudProbe>();
        loud->label = "loud";
        driver().stepFrame();  // past the start steps
        journal().clear();
    }
    GameObject* target = nullptr;
    Probe* first = nullptr;
    probes::LoudProbe* loud = nullptr;
};

TEST_F(SendTest, ReachesEveryComponentInOrderAndOverridesRun) {
    EXPECT_TRUE(engine::send(target, "ping"));
    // LoudProbe lists no methods of its own. The name is found through Probe's list, and the
    // virtual call then runs the override, giving "hook loud loud".
    EXPECT_TRUE(engine::send(target, "hook", Args{"x"}));
    EXPECT_EQ(journal(), std::vector<std::string>({"ping first", "ping loud", "hook base first", "hook loud loud"}));
}

TEST_F(SendTest, ArgumentsAndMissingNames) {
    engine::send(target, "pingArgs", Args{"a", "b"});
    engine::send(target, "ping", Args{"ignored"});  // a method taking nothing also takes a send with arguments
    EXPECT_FALSE(engine::send(target, "pingArgs"));  // needs its array
    EXPECT_FALSE(engine::send(target, "noSuchMethod"));
    EXPECT_FALSE(engine::send(nullptr, "ping"));
    target->setActive(false);
    EXPECT_FALSE(engine::send(target, "ping")) << "inactive objects take no messages";
    EXPECT_EQ(journal(), std::vector<std::string>({"pingArgs first a,b", "pingArgs loud a,b", "ping first", "ping loud"}));
}

TEST_F(SendTest, ARoutineNameStartsTheRoutineWithTheArgument) {
    engine::send(target, "waitThenLog", Args{"ignored"});  // a float routine: the array does not fit
    EXPECT_TRUE(journal().empty());
    // Started by name with an int that fits count(int), unlike the send above, so it runs up to
    // its first wait inside this call.
    first->startRoutine("count", 2);
    EXPECT_EQ(journal(), std::vector<std::string>{"first step 1"}) << "the first step runs at once";
    driver().stepFrame();
    // The first frame logs step 2. This one resumes the routine after its last wait, where it ends
    // without another line.
    driver().stepFrame();
    EXPECT_EQ(journal(), std::vector<std::string>({"first step 1", "first step 2"}));
}

class RoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        journal().clear();
        owner = make("Owner")->addComponent<Probe>();
        owner->label = "r";
        driver().stepFrame();  // past the start step
        journal().clear();
    }
    Probe* owner = nullptr;
};

TEST_F(RoutineTest, AWaitEndsOnTheFirstFrameWhoseTimeHasReachedIt) {
    owner->startRoutine(owner->waitThenLog(0.5f));
    EXPECT_EQ(journal(), std::vector<std::string>{"r waiting"});
    driver().stepFrames(29);
    EXPECT_EQ(journal().size(), 1u) << "29 frames are 0.4833 s";
    driver().stepFrame();
    EXPECT_EQ(journal().back(), "r waited") << "frame 30 is exactly 0.5 s";
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    auto handle = owner->startRoutine(owner->count(5));
    owner->startRoutine("count", 5);
    owner->startRoutine("count", 5);  // several instances of one routine run together
    // The one started from a routine object and the two started by name all count.
    EXPECT_EQ(engine().scheduler().runningCount(), 3u);
    owner->stopRoutine(handle);
    owner->stopRoutine(handle);  // twice is harmless
    EXPECT_EQ(engine().scheduler().runningCount(), 2u);
    // Stopping by name ends both remaining instances at once.
    owner->stopRoutine("count");
    EXPECT_EQ(engine().scheduler().runningCount(), 0u);
    const std::size_t before = journal().size();
    // Three more frames would add steps if a stopped routine were still being resumed.
    driver().stepFrames(3);
    EXPECT_EQ(journal().size(), before);

    // With zero times the loop never waits, so the routine is over before startRoutine returns.
    // Its handle reads as not running, and stopping it does nothing.
    auto finished = owner->startRoutine(owner->count(0));
    EXPECT_FALSE(engine().scheduler().isRunning(finished));
    owner->stopRoutine(finished);
    owner->startRoutine(owner->count(3));
    owner->stopAllRoutines();
    EXPECT_EQ(engine().scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineEndsWithItsObjectEvenWhenItDestroysItself) {
    owner->startRoutine(owner->count(10));
    engine().destroy(owner->gameObject());
    driver().stepFrames(3);
    // Step 1 ran inside startRoutine. The destroy call then ended the routine, so the frames after
    // it add no step 2.
    EXPECT_EQ(journal(), std::vector<std::string>({"r step 1", "destroy r"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItNested) {
    owner->startRoutine(owner->nested());
    // The inner routine starts within the same call, right after the outer one's first line.
    EXPECT_EQ(journal(), std::vector<std::string>({"r outer begins", "r waiting"}));
    driver().advance(0.5);
    // The outer routine goes on in the same stretch of time in which the inner one ends. Index 2
    // skips the two lines checked above.
    EXPECT_EQ(journalSince(2), std::vector<std::string>({"r waited", "r outer ends"}));
    EXPECT_EQ(engine().scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsFireStayPendingCancelAndEndWithTheirObject) {
    owner->invoke("tick", 1.0);
    owner->invoke("tick", 2.0);  // several pending calls of one name
    EXPECT_TRUE(owner->isInvoking("tick"));
    owner->gameObject()->setActive(false);  // they keep firing while inactive
    // Reaches the call due at 1.0 s and leaves the one due at 2.0 s pending, so isInvoking stays
    // true.
    driver().advance(1.0);
    EXPECT_EQ(journal(), std::vector<std::string>{"tick r"});
    EXPECT_TRUE(owner->isInvoking("tick"));
    owner->cancelInvoke("tick");
    EXPECT_FALSE(owner->isInvoking("tick"));
    // Three seconds in all, well past the cancelled call's due time.
    driver().advance(2.0);
    EXPECT_EQ(journal().size(), 1u);

    owner->invoke("tick", 0.5);
    // Destroyed half a second before the call is due, so "destroy r" is the last line and no
    // second tick follows.
    engine().destroy(owner->gameObject());
    driver().advance(1.0);
    EXPECT_EQ(journal(), std::vector<std::string>({"tick r", "destroy r"}));
}

TEST_F(RoutineTest, ADelayedCallMeasuredFromTheFrameItWasMadeOn) {
    // A self-renewing one-second tick lands on whole seconds at 60 frames a second.
    const engine::Micros madeAt = engine().clock().now();
    owner->invoke("tick", 1.0);
    driver().stepFrames(59);
    EXPECT_TRUE(journal().empty());
    driver().stepFrame();
    EXPECT_EQ(journal().size(), 1u);
    // The sixty frames must add up to exactly one second. Sixty equal steps of 16,667 microseconds
    // would give 1,000,020 and drift with every renewal.
    EXPECT_EQ(engine().clock().now() - madeAt, 1'000'000);
}
