/*
 * Drives the stage's views from outside, through footer taps, sent script messages and direct
 * calls, then reads back the view number, the room object, the button arguments and what is
 * visible. Moves take time, so a test advances the driver before it looks at the result, and some
 * stop halfway to check the touch guard or the fade. The zoom tests add their own picture
 * templates and follow the footer and recovery buttons as a zoom opens, closes or is reset.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/GameSceneTest.h"

namespace stage_tests {
namespace {

class ViewTest : public GameSceneTest {
protected:
    // Taps a footer button and lets the move's lag pass.
    void move(const std::string& button) {
        tap("UI/FooterBtns/" + button);
        driver().advance(0.5);
    }

    // A missing room gives "(none)", so a test can expect the absence by name and no null object
    // is read.
    std::string roomName() {
        return stage()->bgObj ? stage()->bgObj->name() : std::string("(none)");
    }
    // The lookup includes inactive objects because the footer is hidden during moves and zooms.
    // The sprite object and its component must exist, since neither is checked.
    std::string locationSprite() {
        return engine()
            .findIncludingInactive("UI/FooterBtns/BaseBgSprite")
            ->getComponent<engine::Sprite>()
            ->spriteName;
    }
};

struct FooterWalk {
    const char* label;
    int start;
    const char* button;
    std::vector<int> views;  // the views the button leads through, tap after tap
};

// ViewTest is already a GoogleTest fixture, so the parameter comes in through WithParamInterface
// instead of TestWithParam, which would bring a second Test base.
class FooterTable : public ViewTest, public ::testing::WithParamInterface<FooterWalk> {};

TEST_P(FooterTable, TappingAFooterButtonWalksTheViews) {
    const FooterWalk& walk = GetParam();
    playChapterOneOn(walk.start);
    for (int expected : walk.views) {
        move(walk.button);
        // A wrong view ends the walk here, because every later tap starts from the view reached
        // before it.
        ASSERT_EQ(stage()->viewNum, expected) << "after tapping " << walk.button;
        // Room names are padded to two digits: view 2 gives "Bg02(Clone)" and view 10 gives
        // "Bg10(Clone)".
        EXPECT_EQ(roomName(), "Bg" + std::string(expected < 10 ? "0" : "") +
                                  std::to_string(expected) + "(Clone)");
        EXPECT_TRUE(shown("UI/FooterBtns")) << "the footer is back after the move";
        EXPECT_FALSE(shown("TouchGuard"));
    }
}

// The walks run on past the end of their group to show that it wraps: from view 3 FooterBtnB leads
// to 4, 7 and back to 3, and FooterBtnA takes the same ring in reverse.
const FooterWalk footerWalks[] = {
    {"PairByNext", 1, "FooterBtnB", {2, 1, 2}},
    {"PairByPrevious", 1, "FooterBtnA", {2, 1}},
    {"RingOfThreeForward", 3, "FooterBtnB", {4, 7, 3}},
    {"RingOfThreeBack", 3, "FooterBtnA", {7, 4, 3}},
    {"RingOfSixForward", 8, "FooterBtnB", {9, 10, 11, 12, 13, 8}},
    {"RingOfSixBack", 8, "FooterBtnA", {13, 12, 11, 10, 9, 8}},
};

// The labels become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Views, FooterTable, ::testing::ValuesIn(footerWalks),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ViewTest, ViewsOutsideTheTableKeepTheFooterBindings) {
    playChapterOneOn(3);
    // None of these views rebinds the buttons, so the arguments set for view 3 remain through the
    // whole loop: 7 on FooterBtnA and 4 on FooterBtnB.
    for (int view : {5, 6, 14, 20, 25}) {
        stage()->viewNum = view;
        stage()->setFooterBtnParamOpt();
        EXPECT_EQ(buttonOf("UI/FooterBtns/FooterBtnA")->args, engine::Args{"7"}) << view;
        EXPECT_EQ(buttonOf("UI/FooterBtns/FooterBtnB")->args, engine::Args{"4"}) << view;
    }
}

TEST_F(ViewTest, TheGuardSwallowsTapsWhileAMoveRuns) {
    playChapterOneOn(1);
    // The key icon gives the test something to tap besides the footer; isKeyOn shows whether the
    // tap got through.
    engine().findIncludingInactive("UI/KeyIcon")->setActive(true);
    tap("UI/FooterBtns/FooterBtnB");
    ASSERT_TRUE(shown("TouchGuard"));
    EXPECT_FALSE(shown("UI/FooterBtns"));
    tap("UI/KeyIcon");
    EXPECT_FALSE(stage()->isKeyOn) << "the guard took the tap";
    driver().advance(0.5);
    EXPECT_EQ(stage()->viewNum, 2);
    tap("UI/KeyIcon");
    EXPECT_TRUE(stage()->isKeyOn) << "taps reach the screen again once the move is over";
}

TEST_F(ViewTest, BuildingAViewSetsItsPictureAndLocation) {
    playChapterOneOn(9);
    EXPECT_EQ(roomName(), "Bg09(Clone)");
    EXPECT_EQ(stage()->bgObj->parent(), engine().find("BottomObj"));
    EXPECT_EQ(locationSprite(), "spot09_10_11");
    EXPECT_TRUE(stage()->isSetView[9]);

    stage()->viewNum = 17;
    stage()->setObjBg();
    EXPECT_EQ(roomName(), "Bg17(Clone)");
    EXPECT_EQ(locationSprite(), "spot09_10_11") << "views from 17 on keep the location sprite";

    // These lie on either side of the views 1 to 25 that have a picture. The old room is removed,
    // not left standing.
    for (int outside : {0, 26, -1}) {
        stage()->viewNum = outside;
        stage()->setObjBg();
        EXPECT_EQ(roomName(), "(none)") << outside;
    }
}

TEST_F(ViewTest, BadMoveArgumentsDoNothing) {
    playChapterOneOn(1);
    // In order: no argument, no number, a decimal, a leading space and an empty string. Both kinds
    // of move must refuse each of them.
    for (const engine::Args& bad : {engine::Args{}, engine::Args{"x"}, engine::Args{"2.0"},
                                    engine::Args{" 2"}, engine::Args{""}}) {
        engine::send(sceneManager(), "moveView", bad);
        engine::send(sceneManager(), "fadeMoveView", bad);
        EXPECT_EQ(stage()->viewNum, 1);
        EXPECT_FALSE(shown("TouchGuard")) << "no move routine started";
        EXPECT_EQ(roomName(), "Bg01(Clone)");
    }
}

TEST_F(ViewTest, AFadedMoveBuildsTheViewBehindItsFadeWhichThenRemovesItself) {
    playChapterOneOn(1);
    engine::send(sceneManager(), "fadeMoveView", engine::Args{"4"});
    ASSERT_TRUE(stage()->fadeObj);
    EXPECT_EQ(stage()->fadeObj->name(), "FadeInOut1(Clone)");
    EXPECT_EQ(stage()->fadeObj->parent(), engine().find("BottomObj"));
    EXPECT_TRUE(shown("TouchGuard"));
    // The room changes one second into the fade: at 0.9 the old one still stands, at 1.1 the new
    // one does, and by 2.1 the fade object is gone.
    driver().advance(0.9);
    EXPECT_EQ(roomName(), "Bg01(Clone)") << "the old room until the screen is black";
    driver().advance(0.2);
    EXPECT_EQ(roomName(), "Bg04(Clone)");
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_EQ(buttonOf("UI/FooterBtns/FooterBtnA")->args, engine::Args{"3"});
    driver().advance(1.0);
    EXPECT_FALSE(stage()->fadeObj) << "the fade ends itself after fading in again";
}

TEST_F(ViewTest, AFadedMoveIsRefusedDuringATypedTalkOrAnItemCloseUp) {
    playChapterOneOn(1);
    stage()->isTalking = true;
    engine::send(sceneManager(), "fadeMoveView", engine::Args{"2"});
    // Cleared before the second attempt, so that the close-up flag alone has to refuse that one.
    stage()->isTalking = false;
    manager().bZmItemShown = true;
    engine::send(sceneManager(), "fadeMoveView", engine::Args{"2"});
    // Longer than the second a faded move needs to swap rooms, so a move that had started would
    // show in viewNum.
    driver().advance(1.5);
    EXPECT_EQ(stage()->viewNum, 1);
    EXPECT_FALSE(stage()->fadeObj);
}

TEST_F(ViewTest, SetBgKeepsTheSamePictureAndRemovesItForNoName) {
    playChapterOneOn(1);
    stage()->setBg("Bg05");
    // The Ref turns false once its object is destroyed, which is how the test sees that Bg06
    // replaced this room.
    const engine::Ref<engine::GameObject> first = stage()->bgObj;
    ASSERT_TRUE(first);
    stage()->setBg("Bg05");
    EXPECT_EQ(stage()->bgObj, first);
    stage()->setBg("Bg06");
    EXPECT_FALSE(first);
    EXPECT_EQ(roomName(), "Bg06(Clone)");
    stage()->setBg("");
    EXPECT_EQ(roomName(), "(none)");
}

class ZoomTest : public ViewTest {
protected:
    void SetUp() override {
        // A zoom picture like the chapters' ones.
        engine().resources().addTemplateGenerator(
            "ZmBg/", [](std::string_view path) -> std::optional<nlohmann::json> {
                // Drops the five characters of "ZmBg/", so "ZmBg/desk" yields a template named
                // "desk" and an instance named "desk(Clone)".
                return nlohmann::json{{"name", std::string(path.substr(5))}};
            });
    }
};

TEST_F(ZoomTest, OpeningAndClosingTheZoomWithItsBackButton) {
    playChapterOneOn(2);
    // Both recovery buttons are switched on so the test can tell that the zoom hides RestBtn and
    // leaves the other alone.
    engine().findIncludingInactive("UI/RestBtn")->setActive(true);
    engine().findIncludingInactive("UI/AdRecoverBtn")->setActive(true);

    engine::send(sceneManager(), "setBgZm", engine::Args{"desk"});
    const engine::Ref<engine::GameObject> zoom = stage()->bgZoomObj;
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->name(), "desk(Clone)");
    EXPECT_EQ(zoom->parent(), engine().find("MiddleObj"));
    EXPECT_TRUE(manager().bBgZoom);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    EXPECT_FALSE(shown("UI/RestBtn"));
    EXPECT_TRUE(shown("UI/AdRecoverBtn")) << "only the first visible recovery button goes";

    stage()->setBgZm("shelf");
    EXPECT_EQ(stage()->bgZoomObj, zoom) << "a second zoom is refused while one is open";

    // Switched on by hand so that closing the zoom has something to hide.
    engine().findIncludingInactive("MiddleObj/ZmItemBack")->setActive(true);
    tap("UI/BgZoomBackBtn");
    EXPECT_FALSE(zoom);
    EXPECT_FALSE(manager().bBgZoom);
    EXPECT_FALSE(shown("UI/BgZoomBackBtn"));
    EXPECT_FALSE(shown("MiddleObj/ZmItemBack"));
    EXPECT_TRUE(shown("UI/FooterBtns"));
    EXPECT_TRUE(shown("UI/RestBtn")) << "closing gives back the recovery button the zoom hid";
}

// Unlike the back button, resetBgZm leaves the footer hidden, though it also drops the zoom and
// restores the recovery button.
TEST_F(ZoomTest, ResetKeepsTheFooterHiddenAndGivesBackTheRecoveryButton) {
    playChapterOneOn(2);
    engine().findIncludingInactive("UI/AdRecoverBtn")->setActive(true);
    stage()->setBgZm("desk");
    EXPECT_FALSE(shown("UI/AdRecoverBtn"));
    engine::send(sceneManager(), "resetBgZm");
    EXPECT_FALSE(stage()->bgZoomObj);
    EXPECT_FALSE(manager().bBgZoom);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    EXPECT_TRUE(shown("UI/AdRecoverBtn"));
    stage()->setBgZm("shelf");
    EXPECT_TRUE(stage()->bgZoomObj) << "a new zoom opens after a reset";
}

}  // namespace
}  // namespace stage_tests
