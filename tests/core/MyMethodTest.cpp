/*
 * Runs the MyMethod helpers on live objects: copying templates, placing objects under a parent,
 * rebinding a button, and working on tagged objects and their tweens; a last test covers the
 * rounding of numbers. The button test loads the "Buttons" scene and taps, so the new binding is
 * seen to reach the recorders. The tag tests share a fixture that tags its objects "Fx", and they
 * advance the clock to tell a tween that plays from one that is merely set.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "core/BtnMng.h"
#include "core/MyMethod.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

using MyLib::MyMethod;
using Target = MyLib::MyDT::EnumBtnTarget;
using engine::GameObject;
using engine::Vec3;

class MyMethodTest : public CoreFixtureTest {};

TEST_F(MyMethodTest, CopiesComeFromObjectTemplatesInsideTheAssetsOnly) {
    GameObject* copy = MyMethod::setInstantiate("Core/Placed");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Placed(Clone)");
    // In turn: a name with no template, a path that climbs out of the asset folder, an absolute
    // path, an empty one, and an asset of another kind. Each gives null, so callers have to check
    // the result.
    for (const char* path : {"Core/NoSuch", "../core/Core/Placed", "/etc/hostname", "", "Audio/button"}) {
        EXPECT_EQ(MyMethod::setInstantiate(path), nullptr) << path;
    }
    GameObject* again = MyMethod::setInstantiate(copy);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "Placed(Clone)(Clone)");
}

TEST_F(MyMethodTest, PlacingUnderAParentKeepsTheTemplatesOwnPositionAtScaleOne) {
    GameObject* parent = make("Parent");
    parent->setLocalPosition({10, -20, 0});
    parent->setLocalScale({2, 2, 1});
    GameObject* copy = MyMethod::setInstantiate("Core/Placed");
    MyMethod::setParrent(copy, parent);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->localPosition(), (Vec3{0, 120, 0}));
    EXPECT_EQ(copy->localScale(), (Vec3{1, 1, 1}));
    // The parent's scale applies to the child's offset: -20 + 2 * 120 = 220.
    EXPECT_EQ(copy->worldPosition(), (Vec3{10, 220, 0}));

    // A null parent puts the object at the root; scale comes before position in the arguments.
    MyMethod::setParrent(copy, nullptr, {3, 3, 3}, {5, 6, 7});
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(copy->localPosition(), (Vec3{5, 6, 7}));
    MyMethod::setParrent(nullptr, parent);  // nothing to place

    MyMethod::setParrent(copy, parent);
    parent->setLocalRotation({0, 0, 10});
    MyMethod::setLocalRotate(copy, {0, 0, 30});
    // The parent's 10 degrees are not added; a rotation relative to the parent would give 40 here.
    EXPECT_EQ(copy->worldRotation(), (Vec3{0, 0, 30})) << "the rotation is set in the scene";
}

TEST_F(MyMethodTest, BindingAButtonReplacesMethodTargetArgumentsAndDelayOnly) {
    ASSERT_TRUE(engine().loadSceneNow("Buttons"));
    GameObject* object = engine().find("OtherBtn");
    BtnMng& bm = *object->getComponent<BtnMng>();
    bm.fWaitSecond = 0.25f;

    // Without a method the whole call is dropped, including the target, arguments and delay passed
    // with it.
    MyMethod::setBm(object, std::nullopt, Target::SceneManager, engine::Args{"x"}, true);
    EXPECT_EQ(bm.sMethod, "hit") << "no method: unchanged";
    EXPECT_EQ(bm.target, Target::Other);

    MyMethod::setBm(object, "hitArgs", Target::SceneManager, std::nullopt, true);
    EXPECT_EQ(bm.sMethod, "hitArgs");
    EXPECT_EQ(bm.target, Target::SceneManager);
    // Passing no arguments leaves the array empty.
    EXPECT_TRUE(bm.args.empty());
    EXPECT_TRUE(bm.bDelaySend);
    EXPECT_EQ(bm.sTargetName, "Named");
    EXPECT_EQ(bm.fWaitSecond, 0.25f);

    MyMethod::setBmExec(object, "both", Target::SceneManager, engine::Args{"1"}, false);
    ASSERT_EQ(driver().tap("OtherBtn"), "");
    // One line from each recorder, so only the tap has sent something; the rebinding itself wrote
    // nothing.
    EXPECT_EQ(journal(), (std::vector<std::string>{"first both 1", "second both 1"}));

    // These two calls have no result to check: they only have to return when there is no button to
    // bind.
    MyMethod::setBm(engine().find("Named"), "hit", Target::Self, std::nullopt, false);  // no BtnMng there
    MyMethod::setBm(nullptr, "hit", Target::Self, std::nullopt, false);
}

class TagOperationTest : public CoreFixtureTest {
protected:
    GameObject* tagged(const std::string& name, bool active = true) {
        GameObject* object = make(name);
        object->setTag("Fx");
        object->setActive(active);
        return object;
    }
    // The tween runs from 0 to 1 in one second, so its factor can be read as the seconds played.
    // The widget holds the alpha that the tween changes.
    engine::TweenAlpha* fade(GameObject* object) {
        object->addComponent<engine::Widget>();
        auto* tween = object->addComponent<engine::TweenAlpha>();
        tween->from = 0;
        tween->to = 1;
        tween->duration = 1;
        return tween;
    }
};

TEST_F(TagOperationTest, ShowHideAndDestroyReachActiveTaggedObjectsOnly) {
    GameObject* shown = tagged("Shown");
    GameObject* hidden = tagged("Hidden", false);
    GameObject* untagged = make("Untagged");

    MyMethod::setOnTag("Fx");
    EXPECT_FALSE(hidden->activeSelf()) << "the tag search cannot see it";
    MyMethod::setOffTag("Fx");
    EXPECT_FALSE(shown->activeSelf());

    // Switched on by hand, since setOnTag could not find it while hidden, and neither could
    // setDestroyTag.
    shown->setActive(true);
    // A Ref turns false once its object is destroyed, so it can still be tested where a plain
    // pointer would dangle.
    const engine::Ref<GameObject> shownRef = shown, hiddenRef = hidden, untaggedRef = untagged;
    MyMethod::setDestroyTag("Fx");
    EXPECT_FALSE(shownRef);
    EXPECT_TRUE(hiddenRef);
    EXPECT_TRUE(untaggedRef);
}

TEST_F(TagOperationTest, AlphaTweensRestartReverseAndPauseAsAsked) {
    GameObject* object = tagged("Fader");
    engine::TweenAlpha* tween = fade(object);
    tagged("Plain");  // no tween: skipped
    driver().advance(0.5);
    // Stopped halfway, so that the reset has a factor to clear and an off state to leave alone.
    tween->setEnabled(false);

    MyMethod::resetTweenTag("Fx");
    EXPECT_FLOAT_EQ(tween->factor(), 0.0f);
    EXPECT_FALSE(tween->enabled()) << "a reset alone does not play";

    MyMethod::setTweenTag("Fx");
    EXPECT_TRUE(tween->enabled());
    driver().advance(0.5);
    EXPECT_NEAR(tween->factor(), 0.5f, 0.02f);

    // Despite its name this plays back from the point reached: 0.5 less 0.25 s gives 0.25. A jump
    // to the end would give 0.75.
    MyMethod::resetReverseTweenTag("Fx");
    EXPECT_FALSE(tween->forward());
    driver().advance(0.25);
    EXPECT_NEAR(tween->factor(), 0.25f, 0.02f);
    MyMethod::setPlayForwardTweenTag("Fx");
    EXPECT_TRUE(tween->forward());
}

TEST_F(TagOperationTest, PositionTweensStartFromTheirBeginningOrStopThere) {
    GameObject* object = tagged("Mover");
    auto* move = object->addComponent<engine::TweenPosition>();
    move->from = {0, 0, 0};
    move->to = {100, 0, 0};
    move->duration = 1;
    move->setEnabled(false);

    MyMethod::setTweenPTag("Fx");
    EXPECT_TRUE(move->enabled());
    driver().advance(0.5);
    EXPECT_NEAR(object->localPosition().x, 50, 2);

    MyMethod::stopTweenPTag("Fx");
    EXPECT_FALSE(move->enabled());
    // Stopping also returns the object to the tween's start instead of leaving it near 50.
    EXPECT_EQ(object->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TagOperationTest, TheLongFadeReplacesTheAlphaTweenWithAFiveSecondFadeOut) {
    GameObject* object = tagged("Fader");
    fade(object);
    MyMethod::setTweenLongTag("Fx");
    const auto tweens = object->getComponents<engine::TweenAlpha>();
    // Two tweens would mean that the old one was left in place beside the new one.
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_EQ(tweens[0]->from, 1.0f);
    EXPECT_EQ(tweens[0]->to, 0.0f);
    EXPECT_EQ(tweens[0]->duration, 5.0f);
    EXPECT_TRUE(tweens[0]->enabled());

    driver().advance(2.5);
    // Half of the five seconds has passed, so the alpha has gone from 1 to 0.5.
    EXPECT_NEAR(object->getComponent<engine::Widget>()->alpha(), 0.5f, 0.02f);
}

TEST(ToHalfAdjust, RoundsHalvesAwayFromZero) {
    // 0.125, 2.5 and 1.25 are exact in binary, so they are true halves: 0.125 * 100 = 12.5 goes to
    // 13 and gives 0.13. The negative cases tell rounding away from zero from rounding up, which
    // would turn -2.5 into -2.
    const std::vector<std::tuple<double, int, double>> cases{
        {0.125, 2, 0.13}, {-0.125, 2, -0.13}, {2.5, 0, 3}, {-2.5, 0, -3},
        {1.234, 2, 1.23}, {0.0, 3, 0.0},      {12.0, 0, 12}, {-1.25, 1, -1.3},
    };
    for (const auto& [value, digits, expected] : cases) {
        EXPECT_DOUBLE_EQ(MyMethod::ToHalfAdjust(value, digits), expected) << value << " at " << digits;
    }
}
