/*
 * Launches the game at its title screen with chosen prefs, then taps buttons or sends messages to
 * the scene manager and checks what is shown, played and loaded. Most tests go through
 * openSelect(), which skips the intro and opens the chapter select; the others stop at the title
 * or act during the intro. Prefs are stored before the launch because the title reads the player's
 * progress from them. Messages sent straight to the manager go around buttons, locks and the
 * blocker, so they test the manager's own checks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PPManager.h"
#include "engine/script/Send.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "menus/TitleManager.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

const std::string selectPopUp = "UI Root/GoStgSelectPopUp";
const std::string menuPopUp = "UI Root/GoMenuPopUp";
const std::string titleMenu = "UI Root/GoTitleMenu";
const std::string buttons = "UI Root/GoTitleMenu/GoBtn";
const std::string logo = "UI Root/GoTitleMenu/GoTitleLogo";
const std::string fade = "UI Root/GoFadeOut";

class ChapterSelectTest : public MenuSceneTest {
protected:
    // Usable only while the title scene is up, as the scene manager of other scenes carries a
    // different component.
    TitleManager& title() { return *sceneManager()->getComponent<TitleManager>(); }

    // A returning player at the title with its buttons up.
    void titleWith(int clearedChapter, bool prologueClearedThisRun = false) {
        prefs().setInt("FirstKidou", 1);
        prefs().setInt("ClearStgNum", clearedChapter);
        launch();
        // This is a flag of the running app and not a stored pref, so it is set after launch().
        app().bStg0ClearFlg = prologueClearedThisRun;
        at(0.5);
        // This tap skips the intro, so the buttons are up by the next time mark.
        ASSERT_EQ(driver().tap("GoBg"), "");
        at(1.6);
    }

    void openSelect(int clearedChapter, bool prologueClearedThisRun = false) {
        titleWith(clearedChapter, prologueClearedThisRun);
        // ASSERT_ macros leave only the function they stand in. A failure in these helpers is
        // recorded, but the calling test goes on.
        ASSERT_EQ(driver().tap("StgSelectBtn"), "");
        ASSERT_TRUE(shown(selectPopUp));
    }

    std::string lockOf(int chapter) {
        // The lock's number is one ahead of its button's: chapter 1 gives StgBtn1/Lock2.
        return selectPopUp + "/StgBtn" + std::to_string(chapter) + "/Lock" + std::to_string(chapter + 1);
    }
    bool lockDrawn(int chapter) {
        return engine().findIncludingInactive(lockOf(chapter))->getComponent<engine::Sprite>()->enabled();
    }
    // Sprite and collider are switched separately, so they are read separately. A lock that is
    // invisible but still takes taps, or the reverse, fails the test.
    bool lockTakesTaps(int chapter) {
        return engine().findIncludingInactive(lockOf(chapter))->getComponent<engine::BoxCollider>()->enabled();
    }
};

// With 1, 3 or 6 cleared, the open chapters run from 1 to cleared + 1, so 3 opens 1 to 4. With 0
// or -1 nothing is open unless the prologue was cleared in this run, which opens chapter 1. That
// flag changes nothing at -5.
struct LockCase {
    int cleared;
    bool prologueThisRun;
    std::set<int> open;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class ChapterSelectLockTest : public ChapterSelectTest, public testing::WithParamInterface<LockCase> {};

TEST_P(ChapterSelectLockTest, ChaptersUpToOnePastTheHighestClearedOpen) {
    const LockCase& c = GetParam();
    openSelect(c.cleared, c.prologueThisRun);
    for (int chapter = 1; chapter <= 7; ++chapter) {
        const bool open = c.open.contains(chapter);
        EXPECT_EQ(lockDrawn(chapter), !open) << "cleared " << c.cleared << ", chapter " << chapter;
        EXPECT_EQ(lockTakesTaps(chapter), !open) << "cleared " << c.cleared << ", chapter " << chapter;
        // The manager's answer must agree with both halves of the lock, since startStg can also
        // arrive without a tap.
        EXPECT_EQ(title().isChapterOpen(chapter), open) << "cleared " << c.cleared << ", chapter " << chapter;
    }
}

// 0 stands both for nothing cleared and for the prologue alone; 7 and beyond
// are written by no play and open nothing.
INSTANTIATE_TEST_SUITE_P(
    ClearedChapters, ChapterSelectLockTest,
    testing::Values(LockCase{0, false, {}}, LockCase{0, true, {1}}, LockCase{-1, true, {1}},
                    LockCase{-1, false, {}}, LockCase{1, false, {1, 2}}, LockCase{3, true, {1, 2, 3, 4}},
                    LockCase{6, false, {1, 2, 3, 4, 5, 6, 7}}, LockCase{7, false, {}},
                    LockCase{-5, true, {}}, LockCase{40, false, {}}));

TEST_F(ChapterSelectTest, ALockedChapterButtonDoesNothing) {
    openSelect(1);
    ASSERT_EQ(driver().tap("StgBtn5"), "");
    // The tap above meets the lock, while this message goes around it, so the manager has to
    // refuse chapter 5 by itself. With 1 cleared only chapters 1 and 2 are open.
    engine::send(sceneManager(), "startStg", engine::Args{"5"});
    EXPECT_FALSE(title().bMoveSceneFlg);
    EXPECT_FALSE(audio().isPlaySound("start"));
    at(3.0);
    EXPECT_EQ(engine().sceneName(), "Title");
    EXPECT_TRUE(audio().isPlaySound("bgm_stageselect"));

    ASSERT_EQ(driver().tap("StgBtn2"), "");
    EXPECT_TRUE(audio().isPlaySound("start"));
    EXPECT_EQ(app().iStgNum, 2);
    EXPECT_TRUE(leftFor("Game", 2.5));
}

TEST_F(ChapterSelectTest, ADoubleTapStartsOneLoad) {
    openSelect(6);
    ASSERT_EQ(driver().tap("StgBtn3"), "");
    // The second tap of the pair, reaching the manager although the blocker is up.
    engine::send(sceneManager(), "startStg", engine::Args{"3"});
    // Chapter 5 is open too, so only the load already under way can keep iStgNum at 3.
    engine::send(sceneManager(), "startStg", engine::Args{"5"});
    EXPECT_EQ(app().iStgNum, 3);
    EXPECT_TRUE(shown("UI Root/GoAllNonActive"));
    ASSERT_EQ(driver().tap("StgBtn4"), "");
    EXPECT_EQ(app().iStgNum, 3) << "the blocker takes the tap";

    int loads = 0;
    std::string scene = engine().sceneName();
    // The condition never holds, so the clock runs for the full 6.0 and the lambda serves only to
    // watch. It counts changes of the scene name, so a long stay in Load still counts once.
    driver().advanceUntil(
        [&] {
            if (engine().sceneName() != scene) {
                scene = engine().sceneName();
                if (scene == "Load") ++loads;
            }
            return false;
        },
        6.0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(scene, "Game");
    EXPECT_EQ(app().iStgNum, 3);
}

TEST_F(ChapterSelectTest, AChapterArgumentThatIsNoOpenChapterStartsNothing) {
    openSelect(6);
    // With 6 cleared, chapters 1 to 7 are open, so each value fails by its form or its range.
    // "2x", " 2" and "2.0" contain an open chapter's digit but are not plain numbers, and the last
    // value does not fit a 32-bit int.
    for (const engine::Args& args : {engine::Args{}, engine::Args{""}, engine::Args{"abc"}, engine::Args{"2x"},
                                     engine::Args{" 2"}, engine::Args{"2.0"}, engine::Args{"0"}, engine::Args{"8"},
                                     engine::Args{"-1"}, engine::Args{"99999999999"}}) {
        engine::send(sceneManager(), "startStg", args);
        // An empty argument list has no args[0], so the message checks for that first.
        EXPECT_FALSE(title().bMoveSceneFlg) << (args.empty() ? "(none)" : args[0]);
    }
    EXPECT_FALSE(shown(fade));
}

TEST_F(ChapterSelectTest, OpeningAndClosingSwapTheMusicEachTime) {
    openSelect(2);
    EXPECT_FALSE(audio().isPlaySound("bgm_title"));
    EXPECT_TRUE(audio().isPlaySound("bgm_stageselect"));
    EXPECT_FALSE(shown(titleMenu));

    ASSERT_EQ(driver().tap("StgSelectCloseBtn"), "");
    EXPECT_TRUE(audio().isPlaySound("bgm_title"));
    EXPECT_FALSE(audio().isPlaySound("bgm_stageselect"));
    EXPECT_TRUE(audio().isPlaySound("cancel"));
    EXPECT_TRUE(shown(titleMenu));
    EXPECT_FALSE(shown(selectPopUp));

    ASSERT_EQ(driver().tap("StgSelectBtn"), "");
    EXPECT_TRUE(audio().isPlaySound("bgm_stageselect"));
    // With 2 cleared, chapter 3 is the highest open one, so its lock must be off again on this
    // second opening.
    EXPECT_FALSE(lockDrawn(3)) << "every opening applies the locks";
}

TEST_F(ChapterSelectTest, TheLocksAreAppliedAgainOnlyAfterTheDebounce) {
    openSelect(1);
    EXPECT_FALSE(title().bBtnReadyFlg);
    // The flag must still be down after 0.1 and up after 0.25 in total. The test fixes this window
    // and not the exact delay.
    driver().advance(0.1);
    EXPECT_FALSE(title().bBtnReadyFlg);
    driver().advance(0.15);
    EXPECT_TRUE(title().bBtnReadyFlg);
}

TEST_F(ChapterSelectTest, TheCompletionBackgroundStepsAsideWhileTheSelectIsOpen) {
    // Both strings need a full set of marks before bAllCompFlg is set, and they have to be stored
    // before openSelect() launches the game.
    prefs().setString("ClearEndingNum", "1111111111");
    prefs().setString("ArchiveItem", "111111");
    openSelect(6);
    ASSERT_TRUE(title().bAllCompFlg);
    EXPECT_FALSE(shown("UI Root/Background/GoBg"));
    ASSERT_EQ(driver().tap("StgSelectCloseBtn"), "");
    EXPECT_TRUE(shown("UI Root/Background/GoBg"));
}

TEST_F(ChapterSelectTest, MenuHelpAndPrivacyOpenAndCloseWithTheirSounds) {
    titleWith(0);
    ASSERT_EQ(driver().tap("MenuBtn"), "");
    EXPECT_TRUE(shown(menuPopUp));
    EXPECT_FALSE(shown(titleMenu));
    EXPECT_TRUE(audio().isPlaySound("button"));

    ASSERT_EQ(driver().tap("MenuHelpBtn"), "");
    ASSERT_TRUE(exists("Help(Clone)"));
    EXPECT_EQ(engine().find("Help(Clone)")->parent()->name(), "BottomObj");
    // Both pages have a child called close, so the path names the page as well.
    ASSERT_EQ(driver().tap("Help(Clone)/close"), "");
    EXPECT_FALSE(exists("Help(Clone)"));
    EXPECT_TRUE(audio().isPlaySound("cancel"));

    ASSERT_EQ(driver().tap("MenuPrivacyBtn"), "");
    ASSERT_TRUE(exists("PrivacyPolicy(Clone)"));
    EXPECT_EQ(engine().find("PrivacyPolicy(Clone)")->parent()->name(), "MiddleObj");
    ASSERT_EQ(driver().tap("PrivacyPolicy(Clone)/close"), "");
    EXPECT_FALSE(exists("PrivacyPolicy(Clone)"));

    // Both pages are already gone here. Closing them once more must do no harm, and the menu must
    // still close normally afterwards.
    engine::send(sceneManager(), "closeHelp");
    engine::send(sceneManager(), "closePrivacy");
    ASSERT_EQ(driver().tap("MenuCloseBtn"), "");
    EXPECT_FALSE(shown(menuPopUp));
    EXPECT_TRUE(shown(titleMenu));
}

TEST_F(ChapterSelectTest, HelpOpenedTwiceLeavesOnePage) {
    titleWith(0);
    engine::send(sceneManager(), "showHelp");
    engine::send(sceneManager(), "showHelp");
    driver().stepFrame();
    int pages = 0;
    // A search by name would find a page whether there were one or two, so the children are
    // counted. Each match adds 1 as a bool.
    for (engine::GameObject* child : engine().find("BottomObj")->children()) pages += child->name() == "Help(Clone)";
    EXPECT_EQ(pages, 1);
}

TEST_F(ChapterSelectTest, TheBackgroundAloneUntilTheBackgroundIsTapped) {
    titleWith(0);
    at(7.5);
    ASSERT_EQ(driver().tap("SanninBtn"), "");
    EXPECT_FALSE(shown(buttons));
    EXPECT_FALSE(shown(logo));

    // After SanninBtn this tap brings the buttons and the logo back, and the same object then
    // returns to its earlier job.
    ASSERT_EQ(driver().tap("GoBg"), "");
    EXPECT_TRUE(shown(buttons));
    EXPECT_TRUE(shown(logo));

    // Bound back to the intro skip, which does nothing once the logo is up.
    ASSERT_EQ(driver().tap("GoBg"), "");
    EXPECT_TRUE(shown(buttons));
    EXPECT_FALSE(shown("UI Root/GoAllNonActive"));
}

TEST_F(ChapterSelectTest, TheIntroAnimationsEndByName) {
    prefs().setInt("FirstKidou", 1);
    launch();
    // The messages are sent by hand right after launch, so the test does not wait for the intro.
    // The handlers are found by these strings, and renaming one breaks the link without a compile
    // error.
    engine::send(sceneManager(), "finishAllEffect");
    EXPECT_TRUE(shown(logo));
    EXPECT_TRUE(shown(buttons));
    engine::send(sceneManager(), "touchAvailable");
    EXPECT_FALSE(shown("UI Root/GoAllNonActive"));
}

TEST_F(ChapterSelectTest, TheGalleryAndTheCompletionScreenAreReachedFromTheTitle) {
    prefs().setString("ClearEndingNum", "1111111111");
    prefs().setString("ArchiveItem", "111111");
    titleWith(6);
    ASSERT_EQ(driver().tap("omake"), "");
    ASSERT_TRUE(leftFor("Completion", 2.5));
    ASSERT_TRUE(waitForScene("Completion", 1.0));

    // The title is entered anew, so its intro must be skipped again before GalleryBtn can be
    // tapped.
    goTo("Title");
    at(0.5);
    ASSERT_EQ(driver().tap("GoBg"), "");
    at(1.6);
    ASSERT_EQ(driver().tap("GalleryBtn"), "");
    EXPECT_TRUE(leftFor("Gallery", 2.5));
}

}  // namespace
