/*
 * Builds small scenes of panels, sprites and box colliders, checks which object lies topmost under
 * a point, and then how presses, releases and camera movement use that answer. The fixture's
 * helpers create the objects, and hitName() turns the result of topColliderAt into a string, so an
 * expectation can name the winner or "(none)". The middle tests move or shake an object named
 * "Camera", which shifts what a given point hits. The last test drives an engine::Pointer by hand
 * against the loaded "Taps" scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

class HitAndPointerTest : public testing_support::EngineTest {
protected:
    // A tappable box of 100 x 100 at a point, in a panel, at a widget depth.
    engine::GameObject* box(const std::string& name, engine::GameObject* panel, float x, int depth) {
        engine::GameObject* object = make(name, panel);
        object->setLocalPosition({x, 0, 0});
        object->addComponent<engine::Sprite>()->depth = depth;
        // The collider keeps its default size, and the tests count on that: boxes at x 0 and x 200
        // cover -50 to 50 and 150 to 250, so they never overlap.
        object->addComponent<engine::BoxCollider>();
        return object;
    }
    engine::GameObject* panel(const std::string& name, int depth) {
        engine::GameObject* object = make(name);
        object->addComponent<engine::Panel>()->depth = depth;
        return object;
    }
    std::string hitName(engine::Vec2 at) {
        engine::GameObject* hit = engine::topColliderAt(engine(), at);
        return hit ? hit->name() : "(none)";
    }
};

TEST_F(HitAndPointerTest, PanelDepthThenWidgetDepthThenTreeOrderDecideTheTap) {
    engine::GameObject* back = panel("Back", 0);
    engine::GameObject* front = panel("Front", 5);
    box("Deep", back, 0, 100);
    box("Shallow", front, 0, 0);
    box("Second", back, 200, 1);
    box("First", back, 200, 2);
    box("Earlier", back, -200, 0);
    box("Later", back, -200, 0);

    EXPECT_EQ(hitName({0, 0}), "Shallow") << "a front panel wins over any depth behind it";
    EXPECT_EQ(hitName({200, 0}), "First") << "within a panel the higher depth wins";
    EXPECT_EQ(hitName({-200, 0}), "Later") << "on equal depths the later object in the tree";
    EXPECT_EQ(hitName({0, 300}), "(none)");

    auto* shallow = engine().find("Front/Shallow")->getComponent<engine::BoxCollider>();
    shallow->setEnabled(false);
    EXPECT_EQ(hitName({0, 0}), "Deep") << "a disabled collider lets the tap through";
    // Shallow goes back into contention first, so only the render queue can explain Deep winning
    // the next check.
    shallow->setEnabled(true);
    engine().find("Back/Deep")->getComponent<engine::Sprite>()->renderQueue = 4000;
    EXPECT_EQ(hitName({0, 0}), "Deep") << "a widget drawn in a later queue lies over every panel";
}

TEST_F(HitAndPointerTest, AFullScreenBlockerSwallowsEveryTapUntilHidden) {
    engine::GameObject* back = panel("Back", 0);
    box("Door", back, 0, 10);
    engine::GameObject* guard = panel("Guard", 50);
    // Centred on the origin, this covers x -320 to 320 and y -568 to 568. The points below are the
    // centre and two opposite corners, one unit inside the edges.
    guard->addComponent<engine::BoxCollider>()->size = {640, 1136};
    for (engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{-319, 567}, engine::Vec2{319, -567}}) {
        EXPECT_EQ(hitName(at), "Guard");
    }
    guard->setActive(false);
    EXPECT_EQ(hitName({0, 0}), "Door");
}

TEST_F(HitAndPointerTest, TapsFollowTheCameraWhileItShakes) {
    engine::GameObject* camera = make("Camera");
    engine::GameObject* back = panel("Back", 0);
    box("Door", back, 0, 0);
    // With the camera at x 60, the point -55 looks at world x 5, inside the door's -50 to 50,
    // while the point 55 looks at 115, outside it.
    camera->setLocalPosition({60, 0, 0});
    EXPECT_EQ(hitName({-55, 0}), "Door") << "the view moved right, so the door is seen further left";
    EXPECT_EQ(hitName({55, 0}), "(none)");
    camera->setLocalPosition({0, 0, 0});
    engine::shakeCamera(0.02f, 0.5f);
    driver().advance(0.05);
    // The camera has to be off its rest position here, or the tap below would prove nothing about
    // a shifted view.
    ASSERT_NE(camera->localPosition().x, 0.0f);
    EXPECT_EQ(driver().tap("Back/Door"), "") << "a scripted tap lands on the object where the screen shows it";
}

TEST_F(HitAndPointerTest, TheCameraShakeDiesAwayAndRestsExactlyWhereItWas) {
    engine::GameObject* camera = make("Camera");
    camera->setLocalPosition({3, 7, 0});
    engine::shakeCamera(0.02f, 0.5f);
    float widest = 0;
    // At sixty steps a second 29 frames last about 0.483 s, just short of the 0.5 s shake, so the
    // samples fall within it.
    for (int frame = 0; frame < 29; ++frame) {
        driver().stepFrame();
        widest = std::max(widest, std::abs(camera->localPosition().x - 3));
        EXPECT_FLOAT_EQ(camera->localPosition().y, 7) << "only x shakes";
    }
    EXPECT_GT(widest, 3.0f);
    // The first argument of shakeCamera is in units, so the widest swing in pixels is 0.02 times
    // pixelsPerUnit. The extra 1e-3 only absorbs float rounding.
    EXPECT_LE(widest, 0.02f * engine::CameraShake::pixelsPerUnit + 1e-3f);
    driver().advance(0.1);
    EXPECT_EQ(camera->localPosition(), (engine::Vec3{3, 7, 0}));

    engine::shakeCamera(0.02f, 0.5f);
    driver().advance(0.2);
    // The second shake begins 0.2 s into the first. If it took the camera's momentary position as
    // its rest, the camera would end up away from x 3.
    engine::shakeCamera(0.02f, 0.5f);
    driver().advance(0.6);
    EXPECT_EQ(camera->localPosition(), (engine::Vec3{3, 7, 0})) << "a shake over a shake rests at the first rest";

    engine().destroy(camera);
    engine::shakeCamera(0.02f, 0.5f);  // no camera: nothing to do, no failure
}

TEST_F(HitAndPointerTest, APressShowsThePressedLookAndAReleaseOverTheSameObjectTaps) {
    ASSERT_TRUE(engine().loadSceneNow("Taps"));
    engine::GameObject* one = engine().find("OneBtn");
    auto* look = one->getComponent<engine::Button>();
    engine::Pointer pointer;

    pointer.press(engine(), {0, 0});
    EXPECT_TRUE(look->pressed());
    EXPECT_EQ(driver().labelText("Canvas/Counter"), "zero") << "nothing happens until the finger lifts";
    // The release point differs from the press point but is still over the button, so a small
    // slide counts as a tap and returns the object.
    EXPECT_EQ(pointer.release(engine(), {10, 5}), one);
    EXPECT_FALSE(look->pressed());
    EXPECT_EQ(driver().labelText("Canvas/Counter"), "one");

    // The counter is put back by hand, so reading "zero" after the next release shows that no
    // click was delivered.
    engine().find("Canvas/Counter")->getComponent<engine::Label>()->text = "zero";
    pointer.press(engine(), {0, 0});
    EXPECT_EQ(pointer.release(engine(), {0, 500}), nullptr) << "sliding off before letting go is no tap";
    EXPECT_FALSE(look->pressed());
    EXPECT_EQ(driver().labelText("Canvas/Counter"), "zero");

    pointer.press(engine(), {0, 0});
    one->setActive(false);
    EXPECT_EQ(pointer.release(engine(), {0, 0}), nullptr) << "what was pressed went away";
}

}  // namespace
