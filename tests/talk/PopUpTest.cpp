/*
 * Checks the windows laid over the game scene: the choice at game over, the help, the menu with
 * its stored switch, the pages behind the menu, and the questions. They are opened by a stage
 * routine, a direct call or a message to the SceneManager object, and mostly worked by taps on
 * their buttons. What a tap reaches counts as much as what is shown, because a guard or shade may
 * lie over the room and swallow it. Timed steps need driver().advance between the opening and the
 * check.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StageFixture.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/media/Resources.h"
#include "engine/script/Send.h"
#include "stage/GameManager.h"

using engine::Args;

class PopUpTest : public StageTest {
protected:
    // The fixture adds the stage to this object, so a message sent here by name can reach the
    // stage's methods.
    engine::GameObject* host() { return engine().find("SceneManager"); }
    // What a tap at that canvas point reaches.
    std::string tapped(engine::Vec2 point) {
        engine::GameObject* hit = engine().tapAt(point);
        return hit != nullptr ? hit->name() : "(nothing)";
    }
    bool playing(const std::string& sound) { return AudioManager::instance()->isPlaySound(sound); }
    // A sound left over from an earlier tap would also satisfy playing(), so a case silences
    // everything before the tap it listens to.
    void stopSounds() { AudioManager::instance()->_ALLSoundStop(); }
    // A pop-up that replaces another of the same name looks right to shown() even if both exist;
    // only the number tells.
    int count(const std::string& name) {
        int found = 0;
        engine().forEachObject([&](const engine::GameObject& object) { found += object.name() == name ? 1 : 0; });
        return found;
    }

    // A point with a button of the room beneath it, so whatever takes a tap here also shields the
    // room.
    engine::Vec2 footer() { return centreOf("FooterBtnA"); }
};

TEST_F(PopUpTest, TheContinueChoiceComesAfterTwoSecondsOfSwallowedTaps) {
    stage().startRoutine("setPopUp", std::string("continue"));
    ASSERT_TRUE(shown("MiddleObj/PopUpGameOver(Clone)"));
    EXPECT_FALSE(shown("PopUpGameOver(Clone)/PopSet"));
    EXPECT_EQ(tapped(footer()), "TouchGuard");
    // The choice opens after two seconds: at 1.95 the guard still takes the tap, at 2.05 it is
    // gone and the buttons are there.
    driver().advance(1.95);
    EXPECT_EQ(tapped(footer()), "TouchGuard");
    driver().advance(0.1);
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_TRUE(shown("PopUpGameOver(Clone)/PopSet"));
    EXPECT_EQ(tapped(footer()), "GameOverShade") << "the pop-up itself still covers the room";

    ASSERT_EQ(driver().tap("PopUpGameOver(Clone)/PopSet/continue"), "");
    EXPECT_FALSE(shown("PopUpGameOver(Clone)"));
    EXPECT_TRUE(shown("MiddleObj/videoBefore(Clone)"));
}

TEST_F(PopUpTest, GivingUpShowsTheGameOverAndLeavesForTheGameOverScreen) {
    stage().startRoutine("setPopUp", std::string("continue"));
    // Goes past the two seconds in which the guard would swallow the tap on the button.
    driver().advance(2.1);
    ASSERT_EQ(driver().tap("PopUpGameOver(Clone)/PopSet/giveup"), "");
    EXPECT_EQ(count("PopUpGameOver(Clone)"), 1) << "the choice is replaced by the plain pop-up";
    EXPECT_FALSE(shown("PopUpGameOver(Clone)/PopSet"));
    EXPECT_TRUE(shown("TouchGuard"));
    // Leaving takes about six seconds: no new scene is asked for at 5.9, and the wait below allows
    // 0.2 second more.
    driver().advance(5.9);
    EXPECT_EQ(AppManager::instance()->sNextScene, "");
    EXPECT_TRUE(shown("TouchGuard")) << "the guard stays until the scene changes";
    ASSERT_TRUE(driver().advanceUntil([] { return AppManager::instance()->sNextScene == "GameOver"; }, 0.2));
}

TEST_F(PopUpTest, AnUnknownKindRaisesNoGuard) {
    // The kind is matched with its case, so Continue is as unknown as gameover.
    for (const char* kind : {"", "gameover", "Continue"}) {
        stage().startRoutine("setPopUp", std::string(kind));
        EXPECT_FALSE(shown("TouchGuard")) << '"' << kind << '"';
        EXPECT_FALSE(stage().popUpObj);
    }
}

TEST_F(PopUpTest, HelpPagesTurnToFourThenCloseAndAlwaysReopenOnPageOne) {
    engine::send(host(), "showHelp");
    ASSERT_TRUE(shown("BottomObj/Help(Clone)"));
    EXPECT_EQ(spriteName("Help(Clone)"), "help1");
    // Four pages need three turning taps; the fourth tap, below, closes the help.
    for (const char* page : {"help2", "help3", "help4"}) {
        ASSERT_EQ(driver().tap("Help(Clone)"), "");
        EXPECT_EQ(spriteName("Help(Clone)"), page);
    }
    ASSERT_EQ(driver().tap("Help(Clone)"), "");
    EXPECT_FALSE(shown("Help(Clone)"));
    // The page number lives in the stage and outlives the closed pop-up, so it has to be back at 1
    // by now.
    EXPECT_EQ(stage().helpPage, 1);

    // This message hangs the help under MiddleObj instead of BottomObj. Two taps lead to page 3,
    // so that the close button is used before the last page.
    engine::send(host(), "showHelpPopUp");
    ASSERT_TRUE(shown("MiddleObj/Help(Clone)"));
    ASSERT_EQ(driver().tap("Help(Clone)"), "");
    ASSERT_EQ(driver().tap("Help(Clone)"), "");
    ASSERT_EQ(driver().tap("Help(Clone)/close"), "");
    EXPECT_FALSE(shown("Help(Clone)"));
    engine::send(host(), "showHelp");
    // One tap tells the starting page: from page 1 it leads to help2, while a remembered page 3
    // would give help4.
    ASSERT_EQ(driver().tap("Help(Clone)"), "");
    EXPECT_EQ(spriteName("Help(Clone)"), "help2") << "a help closed on page 3 opens again on page 1";
}

TEST_F(PopUpTest, ClosingTheHelpCopyLiftsTheGuardHalfASecondLaterAndStartsTheStory) {
    // The name begins with a small h, unlike the Help(Clone) whose pages turn, so this is a
    // different object.
    make("help(Clone)");
    engine::send(host(), "closeHelpPopUp");
    EXPECT_FALSE(shown("help(Clone)"));
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(0.45);
    // The stage's hook comes with the lifting of the guard and not with the closing itself: no
    // call at 0.45 second, one at 0.55.
    EXPECT_EQ(stage().helpsClosed, 0);
    driver().advance(0.1);
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_EQ(stage().helpsClosed, 1);
}

TEST_F(PopUpTest, TheVibrationSwitchIsRememberedAndShownWhenTheMenuOpens) {
    engine::send(host(), "setMenuOpen");
    ASSERT_TRUE(shown("MiddleObj/menuPopUp(Clone)"));
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_EQ(spriteName("menuPopUp(Clone)/Vibe"), "vibe_on") << "nothing stored: the menu's own look";
    stopSounds();
    ASSERT_EQ(driver().tap("menuPopUp(Clone)/Vibe"), "");
    EXPECT_EQ(spriteName("menuPopUp(Clone)/Vibe"), "vibe_off");
    EXPECT_EQ(prefs().getString("Vibe"), "OFF");
    // The sound tells the direction of the switch: off plays cancel, on plays button.
    EXPECT_TRUE(playing("cancel"));
    stopSounds();
    ASSERT_EQ(driver().tap("menuPopUp(Clone)/Vibe"), "");
    EXPECT_EQ(prefs().getString("Vibe"), "ON");
    EXPECT_TRUE(playing("button"));
    ASSERT_EQ(driver().tap("menuPopUp(Clone)/close"), "");
    EXPECT_FALSE(shown("menuPopUp(Clone)"));

    // Written past the switch while the menu is closed, so the look of the new menu can only come
    // from the stored value.
    prefs().setString("Vibe", "OFF");
    engine::send(host(), "setMenuOpen");
    EXPECT_EQ(spriteName("menuPopUp(Clone)/Vibe"), "vibe_off");
}

TEST_F(PopUpTest, TheConsentAndPrivacyPagesOpenFromTheMenu) {
    // OFF differs from the vibe_on look the menu has by itself, so the vibe_off below proves that
    // the returning menu reads the setting too.
    prefs().setString("Vibe", "OFF");
    engine::send(host(), "setMenuOpen");
    ASSERT_EQ(driver().tap("menuPopUp(Clone)/kojin"), "");
    EXPECT_FALSE(shown("menuPopUp(Clone)"));
    ASSERT_TRUE(shown("MiddleObj/KojinDoui(Clone)"));
    ASSERT_EQ(driver().tap("KojinDoui(Clone)/close"), "");
    EXPECT_FALSE(shown("KojinDoui(Clone)"));
    ASSERT_TRUE(shown("MiddleObj/Menu(Clone)")) << "the menu comes back";
    EXPECT_EQ(spriteName("Menu(Clone)/Vibe"), "vibe_off");
    // The returning menu is another object with another name, and the stage has to point to it
    // instead of the one that was closed.
    EXPECT_EQ(stage().menuPopUp.get(), engine().find("Menu(Clone)"));

    ASSERT_EQ(driver().tap("Menu(Clone)/privacy"), "");
    ASSERT_TRUE(shown("MiddleObj/PrivacyPolicy(Clone)"));
    ASSERT_EQ(driver().tap("PrivacyPolicy(Clone)/close"), "");
    EXPECT_FALSE(shown("PrivacyPolicy(Clone)"));
    EXPECT_TRUE(shown("Menu(Clone)"));
}

TEST_F(PopUpTest, AButtonClosesThePopUpItSitsIn) {
    engine::GameObject* box = make("Box");
    make("BoxClose", box);
    // The argument is the name of the button, and its parent is what closes: BoxClose sits in Box,
    // so Box goes. Without a name, or with one that matches nothing, all stays open.
    engine::send(host(), "closePopUp", Args{});
    engine::send(host(), "closePopUp", Args{"Nobody"});
    EXPECT_TRUE(shown("Box"));
    engine::send(host(), "closePopUp", Args{"BoxClose"});
    EXPECT_FALSE(shown("Box"));
}

TEST_F(PopUpTest, AQuestionBlocksTheRoomAndReplacesAnOpenOne) {
    // Serves the fixture's JSON as a template, which has to be registered before setQuiestion asks
    // for it.
    engine().resources().addTemplateGenerator("Question/Fixture", [](std::string_view) {
        bool ok = false;
        return std::optional(nlohmann::json::parse(engine::readFileBytes(StageTest::fixture("Question.json"), ok)));
    });
    stage().setQuiestion("Fixture");
    ASSERT_TRUE(shown("MiddleObj/QuestionFixture(Clone)"));
    EXPECT_EQ(stage().questionObj.get(), engine().find("QuestionFixture(Clone)"));
    EXPECT_EQ(stage().answerBindings, 1);
    EXPECT_EQ(tapped(footer()), "QuestionBack") << "the blocker behind the answers";
    // The answers lie in front of the blocker, so a tap at this point gets through to one of them.
    EXPECT_EQ(tapped({0, 100}), "Ans1");

    stage().setQuiestion("Fixture");
    EXPECT_EQ(count("QuestionFixture(Clone)"), 1);
    // The second question brings new buttons, so they have to be bound again although the name is
    // the same.
    EXPECT_EQ(stage().answerBindings, 2);
}
