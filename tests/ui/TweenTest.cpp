/*
 * Checks what tweens write to their objects over time: play styles, delays, resets, reversal,
 * enabling, finish notices, and the alpha, scale, rotation and colour kinds. The slider() helper
 * makes a one-second tween from x 0 to x 100, so x reads as the percentage of the run that has
 * passed. A test sets the tween's fields, advances the driver's clock and then reads the property
 * on the object. Values move as the driver steps, while a reset writes the start value at once,
 * and a tween of style Once disables itself when it reaches its end.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "tests/support/EngineTest.h"

namespace {

class TweenTest : public testing_support::EngineTest {
protected:
    engine::TweenPosition* slider(engine::TweenStyle style, float delay = 0) {
        engine::GameObject* object = make("Slider");
        auto* tween = object->addComponent<engine::TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {100, 0, 0};
        tween->duration = 1.0f;
        tween->delay = delay;
        tween->style = style;
        return tween;
    }
    // Reads the object's position instead of the tween's own progress, so the tests see what was
    // really applied.
    float x(const engine::Tween* tween) const { return tween->gameObject()->localPosition().x; }
};

struct Sample {
    engine::TweenStyle style;
    double at;  // seconds after the tween starts
    float x;
};

TEST_F(TweenTest, ValuesAtChosenTimesForEachStyle) {
    using engine::TweenStyle;
    // Once stays at its end, so 2.5 s still gives 100. Loop drops whole runs: 2.75 s leaves 0.75,
    // which gives 75. PingPong takes 2 s for a round trip: 1.25 s is a quarter of the way back, at
    // 75, and 2.25 s is a quarter into the next trip, at 25. No Loop sample falls on a whole
    // second, where the end and the start meet.
    const Sample samples[] = {
        {TweenStyle::Once, 0.25, 25},    {TweenStyle::Once, 0.5, 50},      {TweenStyle::Once, 1.0, 100},
        {TweenStyle::Once, 2.5, 100},    {TweenStyle::Loop, 0.25, 25},     {TweenStyle::Loop, 1.25, 25},
        {TweenStyle::Loop, 2.75, 75},    {TweenStyle::PingPong, 0.25, 25}, {TweenStyle::PingPong, 1.0, 100},
        {TweenStyle::PingPong, 1.25, 75}, {TweenStyle::PingPong, 2.25, 25},
    };
    for (const Sample& sample : samples) {
        // Every sample gets a fresh tween, so its time counts from zero and nothing carries over
        // from the style before.
        engine::TweenPosition* tween = slider(sample.style);
        driver().advance(sample.at);
        EXPECT_NEAR(x(tween), sample.x, 0.01f) << "style " << static_cast<int>(sample.style) << " at " << sample.at;
        engine().destroy(tween->gameObject());
    }
}

TEST_F(TweenTest, AOnceTweenStopsAtItsEndAndTellsItsListenersOnce) {
    engine::TweenPosition* tween = slider(engine::TweenStyle::Once);
    int finished = 0;
    tween->onFinished.push_back([&] { ++finished; });
    // The two steps bracket the end of the one-second run: no notice at 0.95 s, exactly one at 1.0
    // s.
    driver().advance(0.95);
    EXPECT_EQ(finished, 0);
    driver().advance(0.05);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->enabled());
    EXPECT_FLOAT_EQ(x(tween), 100);

    // Enabling a finished tween again plays nothing new: it is still at its end.
    tween->setEnabled(true);
    driver().advance(0.5);
    EXPECT_FLOAT_EQ(x(tween), 100);
    // The enabled tween finds itself at its end on its next step, tells its listeners again and
    // stops, so half a second adds one notice, not one for each frame.
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, AZeroDurationTweenJumpsToItsEndOnItsFirstFrame) {
    engine::TweenPosition* tween = slider(engine::TweenStyle::Once);
    // With no duration, progress cannot be time divided by duration. The reset still shows the
    // start value, and the first step has to go straight to the end.
    tween->duration = 0;
    tween->resetToBeginning();
    EXPECT_FLOAT_EQ(x(tween), 0);
    driver().stepFrame();
    EXPECT_FLOAT_EQ(x(tween), 100);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTest, ADelayHoldsTheStartAndIsRestartedByAReset) {
    engine::TweenPosition* tween = slider(engine::TweenStyle::Once, 0.5f);
    driver().advance(0.5);
    EXPECT_FLOAT_EQ(x(tween), 0) << "nothing moves during the delay";
    // The total is 0.75 s, of which 0.5 s was delay, so a quarter of the run has passed.
    driver().advance(0.25);
    EXPECT_NEAR(x(tween), 25, 0.01f);

    tween->resetToBeginning();
    EXPECT_FLOAT_EQ(x(tween), 0) << "a reset puts the start value back at once";
    // Without a fresh delay, x would already be 25 here.
    driver().advance(0.25);
    EXPECT_FLOAT_EQ(x(tween), 0) << "and waits the delay again";
}

TEST_F(TweenTest, PlayReverseRunsBackFromWhereItIs) {
    engine::TweenPosition* tween = slider(engine::TweenStyle::Once);
    driver().advance(1.0);
    ASSERT_FLOAT_EQ(x(tween), 100);
    // The forward run has ended and disabled the tween, so playReverse() also has to set it going
    // again. A quarter of a second back from 100 is 75.
    tween->playReverse();
    driver().advance(0.25);
    EXPECT_NEAR(x(tween), 75, 0.01f);
    // Only 0.75 s of the way back remains, so this runs past the start, where a reversed tween
    // stops and disables itself too.
    driver().advance(1.0);
    EXPECT_FLOAT_EQ(x(tween), 0);
    EXPECT_FALSE(tween->enabled());

    // The direction is changed before the reset, so the run that follows goes forward from x 0 and
    // stands at 50 after half a second.
    tween->playForward();
    tween->resetToBeginning();
    driver().advance(0.5);
    EXPECT_NEAR(x(tween), 50, 0.01f) << "forward again from the start";
}

TEST_F(TweenTest, ATweenOnAnInactiveObjectDoesNotAdvance) {
    engine::TweenPosition* tween = slider(engine::TweenStyle::Once);
    driver().advance(0.25);
    tween->gameObject()->setActive(false);
    // This half second must not count: 0.25 s before and 0.25 s after make 50, while counting it
    // would give 100.
    driver().advance(0.5);
    tween->gameObject()->setActive(true);
    driver().advance(0.25);
    EXPECT_NEAR(x(tween), 50, 0.01f);
}

TEST_F(TweenTest, ADisabledTweenWaitsUntilResetAndEnabled) {
    engine::TweenPosition* tween = slider(engine::TweenStyle::Once);
    tween->setEnabled(false);
    // A whole duration passes while disabled. If that time were counted, the tween would later be
    // at its end and not at 50.
    driver().advance(1.0);
    EXPECT_FLOAT_EQ(x(tween), 0);
    tween->resetToBeginning();
    tween->setEnabled(true);
    driver().advance(0.5);
    EXPECT_NEAR(x(tween), 50, 0.01f);
}

TEST_F(TweenTest, AlphaScaleRotationAndColourTweensReachTheirTargets) {
    engine::GameObject* object = make("Heart");
    auto* sprite = object->addComponent<engine::Sprite>();
    auto* alpha = object->addComponent<engine::TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    auto* scale = object->addComponent<engine::TweenScale>();
    // Only the target is set for scale and rotation. The halfway values of 1.5 and 45 below rely
    // on the defaults starting at scale 1 and angle 0.
    scale->to = {2, 2, 1};
    auto* rotation = object->addComponent<engine::TweenRotation>();
    rotation->to = {0, 0, 90};
    engine::GameObject* other = make("Tinted");
    other->addComponent<engine::Label>();
    auto* colour = other->addComponent<engine::TweenColor>();
    colour->from = {1, 1, 1, 1};
    colour->to = {0, 0, 0, 1};
    engine::GameObject* layer = make("Layer");
    auto* panel = layer->addComponent<engine::Panel>();
    // The same kind of tween fades whatever its object carries: the sprite on Heart, and the whole
    // panel here.
    auto* fade = layer->addComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    // The pointers have different types, so the list names their common base; a plain braced list
    // would not compile.
    for (engine::Tween* tween : std::initializer_list<engine::Tween*>{alpha, scale, rotation, colour, fade}) {
        tween->duration = 0.5f;
    }

    driver().advance(0.25);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(object->localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(object->localRotation().z, 45, 1e-3f);
    EXPECT_NEAR(other->getComponent<engine::Label>()->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(panel->alpha, 0.5f, 1e-4f);
    driver().advance(0.25);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0);
    EXPECT_FLOAT_EQ(object->localScale().y, 2);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
}

TEST_F(TweenTest, AHeartbeatRestartsWithANewDurationAndStopsWhereItIs) {
    engine::GameObject* heart = make("Heart");
    auto* beat = heart->addComponent<engine::TweenScale>();
    beat->from = {1, 1, 1};
    beat->to = {1.2f, 1.2f, 1};
    beat->style = engine::TweenStyle::PingPong;
    // Disabled before the first step, so the beat does not start until it is given its duration.
    beat->setEnabled(false);
    driver().stepFrame();

    beat->resetToBeginning();
    beat->duration = 0.2f;
    beat->setEnabled(true);
    // 0.3 s is one and a half runs of 0.2 s, so the scale has gone from 1 to 1.2 and back to 1.1.
    driver().advance(0.3);
    EXPECT_NEAR(heart->localScale().x, 1.1f, 1e-4f) << "0.3 s into a 0.2 s ping-pong is halfway back";
    beat->setEnabled(false);
    driver().advance(1.0);
    EXPECT_NEAR(heart->localScale().x, 1.1f, 1e-4f);
}

TEST_F(TweenTest, AReplacedAlphaTweenIsTheOneThatRuns) {
    engine::GameObject* picture = make("Picture");
    auto* sprite = picture->addComponent<engine::Sprite>();
    auto* old = picture->addComponent<engine::TweenAlpha>();
    old->from = 0;
    old->to = 1;
    old->duration = 10;
    driver().advance(1.0);
    // The old fade goes before the new one is added, and getComponent has to give the new one at
    // once, without a frame in between.
    engine().destroy(old);
    auto* longFade = picture->addComponent<engine::TweenAlpha>();
    longFade->from = 1;
    longFade->to = 0;
    longFade->duration = 5;
    EXPECT_EQ(picture->getComponent<engine::TweenAlpha>(), longFade);
    // Half of the 5 s fade from 1 to 0 gives 0.5. The old tween, had it gone on, would be at 3.5
    // of 10 s, or 0.35.
    driver().advance(2.5);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 0.01f);
}

TEST_F(TweenTest, OnFinishedIsSentByNameToItsTarget) {
    ASSERT_TRUE(engine().loadSceneNow("Taps"));
    engine::GameObject* fader = make("Fader");
    auto* tween = fader->addComponent<engine::TweenAlpha>();
    tween->duration = 0.1f;
    // The target is looked up in the loaded scene, and the method is called by its name with the
    // listed arguments, so no C++ callback is needed.
    tween->onFinishedTarget = engine().find("Canvas/Counter");
    tween->onFinishedMethod = "setText";
    tween->onFinishedArgs = {"faded"};
    driver().advance(0.2);
    EXPECT_EQ(driver().labelText("Canvas/Counter"), "faded");
}

}  // namespace
