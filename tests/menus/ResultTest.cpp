/*
 * Plays the screen that follows a cleared chapter: its timed intro, its ways out and the messages
 * its animations send by name. Most tests go through arriveAfterClearing(), which closes the ads
 * and waits until the buttons are up; the intro tests stop earlier and look at the steps in
 * between. The chapter to play next travels in iStgNum, which is already set when a button is
 * pressed, while the scene itself changes only after the fade.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/script/Send.h"
#include "menus/ResultManager.h"
#include "menus/TitleManager.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

const std::string resultLogo = "UI Root/Screen/GoStageClearLogo";
const std::string resultButtons = "UI Root/Screen/GoBtn";
const std::string resultBlocker = "UI Root/GoAllNonActive";
const std::string resultFade = "UI Root/GoFadeOut";

class ResultTest : public MenuSceneTest {
protected:
    // The buttons come at two seconds, so 2.1 is just past them. A failed ASSERT ends only this
    // helper, not the test that called it.
    void arriveAfterClearing(int chapter) {
        arriveFromChapter("Result", chapter);
        closeScreenAds();
        at(2.1);
        ASSERT_TRUE(shown(resultButtons));
    }
};

TEST_F(ResultTest, ClearSoundInterstitialThenTheLogoAndTheButtons) {
    arriveFromChapter("Result", 1);
    EXPECT_TRUE(audio().isPlaySound("clear"));
    EXPECT_EQ(AdsManager::instance()->intersRequests(), 1);
    EXPECT_TRUE(shown(resultBlocker));
    EXPECT_FALSE(shown(resultLogo));
    // Each step is checked 0.1 s before and after it is due: the logo at one second, the buttons
    // at two, together with the end of the blocker.
    at(0.9);
    EXPECT_FALSE(shown(resultLogo));
    at(1.1);
    EXPECT_TRUE(shown(resultLogo));
    EXPECT_FALSE(shown(resultButtons));
    at(1.9);
    EXPECT_FALSE(shown(resultButtons));
    at(2.1);
    EXPECT_TRUE(shown(resultButtons));
    EXPECT_FALSE(shown(resultBlocker));
}

struct NextCase {
    int cleared;
    int next;
};

class ResultNextTest : public ResultTest, public testing::WithParamInterface<NextCase> {};

TEST_P(ResultNextTest, NextPlaysTheChapterAfterTheOneClearedOnce) {
    arriveAfterClearing(GetParam().cleared);
    ASSERT_EQ(driver().tap("NextBtn"), "");
    // The chapter moves on at the press itself, two seconds before the scene changes.
    EXPECT_EQ(app().iStgNum, GetParam().next);
    EXPECT_TRUE(audio().isPlaySound("start"));
    EXPECT_TRUE(shown(resultBlocker));
    EXPECT_TRUE(shown(resultFade));

    // A second press, by a tap or by name, does not skip a chapter.
    ASSERT_EQ(driver().tap("NextBtn"), "");
    // After clearing chapter 1 the first press gives 2; a press that counted again would give 3.
    engine::send(sceneManager(), "startScene", engine::Args{"Game"});
    EXPECT_EQ(app().iStgNum, GetParam().next);

    driver().advance(1.9);
    EXPECT_EQ(engine().sceneName(), "Result");
    EXPECT_TRUE(leftFor("Game", 0.2));
}

// Chapter 7 is the last, so clearing it offers 7 again instead of 8.
INSTANTIATE_TEST_SUITE_P(Chapters, ResultNextTest,
                         testing::Values(NextCase{0, 1}, NextCase{1, 2}, NextCase{6, 7}, NextCase{7, 7}));

TEST_F(ResultTest, TitleButtonGoesBackToTheTitle) {
    arriveAfterClearing(2);
    ASSERT_EQ(driver().tap("TitleBtn"), "");
    EXPECT_TRUE(audio().isPlaySound("button"));
    EXPECT_EQ(app().iStgNum, 2);
    // Allows for the two-second fade and the transit scene behind it.
    ASSERT_TRUE(waitForScene("Title", 2.2));
    EXPECT_NE(sceneManager()->getComponent<TitleManager>(), nullptr);
}

struct ChapterArgCase {
    const char* argument;
    bool plays;
};

class ResultChapterTest : public ResultTest, public testing::WithParamInterface<ChapterArgCase> {};

TEST_P(ResultChapterTest, AChapterButtonPlaysOnlyAChapterThatExists) {
    arriveAfterClearing(4);
    engine::send(sceneManager(), "startStg", engine::Args{GetParam().argument});
    if (GetParam().plays) {
        EXPECT_TRUE(leftFor("Game", 2.2));
        // std::stoi throws on text such as "x"; only arguments marked as playable get here.
        EXPECT_EQ(app().iStgNum, std::stoi(GetParam().argument));
        return;
    }
    driver().advance(2.5);
    EXPECT_EQ(engine().sceneName(), "Result");
    EXPECT_FALSE(shown(resultFade));
    EXPECT_EQ(app().iStgNum, 4);
}

// 0 and 7 are the ends of the valid range, and 8 and -1 lie just outside. std::stoi would read
// "2.5" and " 2" as 2, yet both must be refused, so the whole argument has to be a plain number.
INSTANTIATE_TEST_SUITE_P(Arguments, ResultChapterTest,
                         testing::Values(ChapterArgCase{"2", true}, ChapterArgCase{"0", true},
                                         ChapterArgCase{"7", true}, ChapterArgCase{"8", false},
                                         ChapterArgCase{"-1", false}, ChapterArgCase{"x", false},
                                         ChapterArgCase{"2.5", false}, ChapterArgCase{" 2", false},
                                         ChapterArgCase{"", false}));

}  // namespace

namespace {

TEST_F(ResultTest, TheAnimationsCanEndTheIntroByName) {
    arriveFromChapter("Result", 2);
    // Sent in the first frames, long before the logo is due at one second. This brings up logo and
    // buttons at once; the blocker is checked only after the separate touchAvailable message.
    engine::send(sceneManager(), "finishAllEffect");
    EXPECT_TRUE(shown(resultLogo));
    EXPECT_TRUE(shown(resultButtons));
    engine::send(sceneManager(), "touchAvailable");
    EXPECT_FALSE(shown(resultBlocker));
}

TEST_F(ResultTest, TemplatesAreMadeUnderTheBottomLayer) {
    arriveFromChapter("Result", 2);
    auto& result = *sceneManager()->getComponent<ResultManager>();
    // With a handle passed in, the caller gets the new object through it. Without one, the object
    // is found by its clone name, and the manager's own slot must end up empty in either case.
    engine::Ref<engine::GameObject> kept;
    ASSERT_NE(result.setBottomObj("Common/FadeOut", kept), nullptr);
    EXPECT_EQ(kept->parent()->name(), "BottomObj");
    result.setBottomObj("Common/Help");
    EXPECT_EQ(engine().find("Help(Clone)")->parent()->name(), "BottomObj");
    EXPECT_FALSE(result.tmpObj1) << "the scratch slot is cleared";
}

}  // namespace
