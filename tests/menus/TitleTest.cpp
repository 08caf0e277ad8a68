/*
 * Covers the title screen from start-up to leaving: the first-launch reset, the intro and its
 * skip, the start chapter, the completion look, the epilogue notice and the offline guard. Most
 * tests write the store first, then call launch(), because the title reads its progress on
 * arrival; after that they step through time and tap. The last part repeats the offline check with
 * the real binary, where a command-line option sets the network instead of a call.
 */
#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ads/AdsManager.h"
#include "core/PPManager.h"
#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "menus/TitleManager.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

const std::string titleLogo = "UI Root/GoTitleMenu/GoTitleLogo";
const std::string titleButtons = "UI Root/GoTitleMenu/GoBtn";
const std::string menu = "UI Root/GoTitleMenu";
const std::string titleBlocker = "UI Root/GoAllNonActive";
const std::string titleFade = "UI Root/GoFadeOut";

class TitleTest : public MenuSceneTest {
protected:
    // Valid only while the title is the current scene, since the component is dereferenced without
    // a check.
    TitleManager& title() { return *sceneManager()->getComponent<TitleManager>(); }

    // A returning player: the first-launch reset has been done.
    void setReturningPlayer() { prefs().setInt("FirstKidou", 1); }

    // Call it right after launch(). The skip at 0.5 s keeps taps blocked for one more second,
    // until 1.5, so 1.6 is the first comfortable moment to press a button.
    void skipIntroAndWaitForButtons() {
        at(0.5);
        ASSERT_EQ(driver().tap("GoBg"), "");
        at(1.6);
        ASSERT_FALSE(shown(titleBlocker));
    }
};

TEST_F(TitleTest, FirstLaunchResetsTheSaveDataOnce) {
    // A store without the first-launch mark, holding old progress.
    prefs().setInt("ClearStgNum", 4);
    prefs().setInt("ClearFlg", 1);
    prefs().setInt("Review", 1);
    prefs().setString("gojitudan", "1");
    launch();

    EXPECT_EQ(driver().prefText("ArchiveItem"), "000000");
    EXPECT_EQ(driver().prefText("ClearEndingNum"), "0000000000");
    EXPECT_EQ(driver().prefText("FirstKidou"), "1");
    // The old keys must be gone altogether, not merely set to zero.
    for (const char* key : {"ClearStgNum", "ClearFlg", "Review", "gojitudan"}) {
        EXPECT_FALSE(prefs().hasKey(key)) << key;
    }
    // The menus read the cleared progress through the cache, so it must follow the reset.
    EXPECT_EQ(PPManager::instance()->iClearStgNum, 0);
    EXPECT_EQ(PPManager::instance()->iReview, 0);

    // New progress written after the reset. The mark is now in the store, so a second visit to the
    // title must leave these values alone.
    prefs().setString("ArchiveItem", "100000");
    prefs().setInt("ClearStgNum", 2);
    goTo("Title");
    EXPECT_EQ(driver().prefText("ArchiveItem"), "100000");
    EXPECT_EQ(driver().prefText("ClearStgNum"), "2");
}

// A damaged first-launch mark is still a mark: the progress beside it stays.
class DamagedFirstLaunchMarkTest : public TitleTest, public testing::WithParamInterface<int> {};

TEST_P(DamagedFirstLaunchMarkTest, KeepsTheProgress) {
    // The mark is normally an int; here it is stored as a string or a float, one case for each
    // parameter value. If such a mark counted as missing, the reset would wipe the progress
    // written below.
    if (GetParam() == 0) prefs().setString("FirstKidou", "1");
    if (GetParam() == 1) prefs().setFloat("FirstKidou", 1.0f);
    prefs().setInt("ClearStgNum", 2);
    prefs().setString("ArchiveItem", "110000");
    launch();
    EXPECT_EQ(driver().prefText("ClearStgNum"), "2");
    EXPECT_EQ(driver().prefText("ArchiveItem"), "110000");
    EXPECT_EQ(PPManager::instance()->iClearStgNum, 2);
}

INSTANTIATE_TEST_SUITE_P(StringOrFloat, DamagedFirstLaunchMarkTest, testing::Values(0, 1));

TEST_F(TitleTest, IntroShowsTheLogoAtFourSecondsAndTheButtonsAtSeven) {
    launch();
    EXPECT_TRUE(audio().isPlaySound("bgm_title"));
    EXPECT_TRUE(AdsManager::instance()->isBannerShown(1));
    EXPECT_TRUE(shown(titleBlocker));
    EXPECT_FALSE(shown(titleLogo));
    // A text other than the empty string means that the tap could not be made at all.
    EXPECT_NE(driver().tap("StartBtn"), "") << "the start button is hidden during the intro";

    // Looks just before and just after each step. The logo comes alone at four seconds with taps
    // still blocked; the buttons come at seven, and the blocker goes with them.
    at(3.9);
    EXPECT_FALSE(shown(titleLogo));
    at(4.1);
    EXPECT_TRUE(shown(titleLogo));
    EXPECT_FALSE(shown(titleButtons));
    EXPECT_TRUE(shown(titleBlocker));
    at(6.9);
    EXPECT_FALSE(shown(titleButtons));
    at(7.1);
    EXPECT_TRUE(shown(titleButtons));
    EXPECT_FALSE(shown(titleBlocker));

    // Once the logo is up, a tap on the background skips nothing.
    ASSERT_EQ(driver().tap("GoBg"), "");
    EXPECT_FALSE(shown(titleBlocker));
}

TEST_F(TitleTest, ATapDuringTheIntroShowsTheButtonsAndBlocksTapsForASecond) {
    launch();
    at(1.0);
    // Skipping at 1.0 s brings up logo and buttons together, but the blocker stays until 2.0, so
    // the same tap or a hasty second one cannot press a button that has just appeared.
    ASSERT_EQ(driver().tap("GoBg"), "");
    EXPECT_TRUE(shown(titleLogo));
    EXPECT_TRUE(shown(titleButtons));
    EXPECT_TRUE(shown(titleBlocker));
    at(1.9);
    EXPECT_TRUE(shown(titleBlocker));
    at(2.1);
    EXPECT_FALSE(shown(titleBlocker));

    ASSERT_EQ(driver().tap("StartBtn"), "");
    EXPECT_TRUE(shown(titleFade));
}

TEST_F(TitleTest, StartLeavesThroughTheFadeAndTheTransitScene) {
    launch();
    skipIntroAndWaitForButtons();
    // Set by hand so that the check below can tell that starting the game clears it.
    app().bWebViewOpen = true;
    // Kept as a reference, so requests added later show up in it. The size taken now marks where
    // those made after the tap begin.
    const auto& banners = AdsManager::instance()->bannerRequests();
    const std::size_t bannersBefore = banners.size();
    ASSERT_EQ(driver().tap("StartBtn"), "");

    EXPECT_TRUE(shown(titleBlocker));
    EXPECT_FALSE(shown(menu));
    EXPECT_TRUE(shown(titleFade));
    EXPECT_TRUE(audio().isPlaySound("start"));
    EXPECT_FALSE(app().bWebViewOpen);
    // The store was empty, so nothing is cleared and the game begins with chapter 0.
    EXPECT_EQ(app().iStgNum, 0);

    // Another way out while leaving is ignored.
    engine::send(sceneManager(), "startScene", engine::Args{"Gallery"});

    // Halfway through the two-second fade the music must be partly down. The wide limits of 0.2
    // and 0.8 rule out both a sudden cut and a volume that never changes, without fixing the exact
    // curve.
    driver().advance(1.0);
    const float titleVolume = audio().ReturnSoundVolume("bgm_title");
    EXPECT_GT(titleVolume, 0.2f);
    EXPECT_LT(titleVolume, 0.8f);
    driver().advance(0.9);
    EXPECT_EQ(engine().sceneName(), "Title") << "the fade lasts two seconds";
    ASSERT_TRUE(leftFor("Game", 0.2));
    ASSERT_GT(banners.size(), bannersBefore);
    // The first request made after the tap.
    EXPECT_EQ(banners[bannersBefore], (AdsManager::BannerRequest{2, false})) << "the transit scene ran";
}

TEST_F(TitleTest, TheScreenStaysBlockedThroughTheLeavingFade) {
    launch();
    skipIntroAndWaitForButtons();
    // The fade runs from 5.5 to about 7.5 s, so the intro's own end at seven seconds falls inside
    // it. That end normally lifts the blocker, which here would let the player press buttons on a
    // screen that is already leaving.
    at(5.5);
    ASSERT_EQ(driver().tap("StartBtn"), "");
    ASSERT_TRUE(shown(titleFade));

    // The intro, still running after the skip, ends during the fade.
    at(7.2);
    EXPECT_TRUE(shown(titleBlocker));
    ASSERT_EQ(driver().tap("GoBg"), "");
    EXPECT_TRUE(shown(titleBlocker));
    EXPECT_EQ(engine().sceneName(), "Title");
}

TEST_F(TitleTest, LeavingWithoutASceneNameDoesNothing) {
    launch();
    skipIntroAndWaitForButtons();
    // No argument at all and an empty one are separate cases; neither may hide the menu or set the
    // flag that marks the screen as leaving.
    engine::send(sceneManager(), "startScene", engine::Args{});
    engine::send(sceneManager(), "startScene", engine::Args{""});
    EXPECT_FALSE(shown(titleFade));
    EXPECT_FALSE(title().bMoveSceneFlg);
    EXPECT_TRUE(shown(menu));
}

// The value found in the store under ClearStgNum and the chapter that the start button must then
// choose.
struct NewStartCase {
    int clearedChapter;
    int chapterPlayed;
};

class TitleNewStartTest : public TitleTest, public testing::WithParamInterface<NewStartCase> {};

TEST_P(TitleNewStartTest, StartPlaysTheChapterAfterTheHighestCleared) {
    // Without this mark the first-launch reset would delete the value written on the next line,
    // and every case would start at chapter 0.
    setReturningPlayer();
    prefs().setInt("ClearStgNum", GetParam().clearedChapter);
    launch();
    skipIntroAndWaitForButtons();
    ASSERT_EQ(driver().tap("StartBtn"), "");
    EXPECT_EQ(app().iStgNum, GetParam().chapterPlayed);
}

// 0 is both "nothing cleared" and "only the prologue cleared"; 7 is written only
// by a debug operation and must not start a chapter that does not exist. A larger
// value reads as 7 (the largest int once overflowed "+ 1").
INSTANTIATE_TEST_SUITE_P(Chapters, TitleNewStartTest,
                         testing::Values(NewStartCase{0, 0}, NewStartCase{-1, 0}, NewStartCase{1, 2},
                                         NewStartCase{3, 4}, NewStartCase{6, 7}, NewStartCase{7, 7},
                                         NewStartCase{40, 7}, NewStartCase{2147483647, 7}));

// One character for each ending and each archive piece, with 1 for those already found, and
// whether the title should then look complete.
struct CompletionCase {
    const char* endings;
    const char* archive;
    bool complete;
};

class TitleCompletionTest : public TitleTest, public testing::WithParamInterface<CompletionCase> {};

TEST_P(TitleCompletionTest, CompletionLookNeedsEveryEndingAndEveryArchivePiece) {
    setReturningPlayer();
    prefs().setString("ClearEndingNum", GetParam().endings);
    prefs().setString("ArchiveItem", GetParam().archive);
    launch();

    const auto* background = engine().findIncludingInactive("UI Root/Background/GoBg")->getComponent<engine::Sprite>();
    // The buttons' parent is still hidden during the intro, so shown() would be false in any case.
    // activeSelf() reads the object's own switch, which is already set.
    const bool extraShown = engine().findIncludingInactive(titleButtons + "/omake")->activeSelf();
    EXPECT_EQ(title().bAllCompFlg, GetParam().complete);
    EXPECT_EQ(extraShown, GetParam().complete);
    // Comparing the two truth values checks both directions: the special picture when complete,
    // and some other one when not.
    EXPECT_EQ(background->spriteName == "zengamen", GetParam().complete);
    if (GetParam().complete) {
        EXPECT_EQ(background->atlas, title().atlasComplete);
    }
}

// One complete store and three near misses: a piece missing, an ending missing, and nine endings
// instead of ten. The last has no 0 in it, so looking for zeros alone would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(Progress, TitleCompletionTest,
                         testing::Values(CompletionCase{"1111111111", "111111", true},
                                         CompletionCase{"1111111111", "111110", false},
                                         CompletionCase{"1111111110", "111111", false},
                                         CompletionCase{"111111111", "111111", false}));

TEST_F(TitleTest, EpilogueNoticeShowsOnceAndCanBeClosedDuringTheIntro) {
    setReturningPlayer();
    // 1 asks for the notice. The title writes 2 as soon as it has shown it, which is what keeps
    // the notice away on the second visit below.
    prefs().setInt("gojitudanPanel", 1);
    launch();

    const engine::GameObject* notice = engine().find("gojitudanKaihou(Clone)");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parent()->name(), "BottomObj");
    EXPECT_EQ(driver().prefText("gojitudanPanel"), "2");
    // The sound follows about one second after the notice appears.
    at(0.9);
    EXPECT_FALSE(audio().isPlaySound("message"));
    at(1.1);
    EXPECT_TRUE(audio().isPlaySound("message"));

    ASSERT_EQ(driver().tap("GojitudanCloseBtn"), "");
    EXPECT_FALSE(exists("gojitudanKaihou(Clone)"));
    EXPECT_FALSE(shown(titleLogo)) << "closing the notice is not a skip";

    goTo("Title");
    // Well past the moment when the notice and its sound came on the first visit.
    at(1.5);
    EXPECT_FALSE(exists("gojitudanKaihou(Clone)"));
}

// When the network is off, measured from the title's start; 99 means to the end.
struct NetworkCase {
    const char* what;
    double offlineFrom;
    double offlineUntil;
    bool guardShown;
};

class TitleOfflineGuardTest : public TitleTest, public testing::WithParamInterface<NetworkCase> {};

TEST_P(TitleOfflineGuardTest, OnlyTheCheckAtEightTenthsOfASecondDecides) {
    const NetworkCase& c = GetParam();
    // The start counts as offline and the end does not. For the range 0 to 0.7, the call with 0
    // switches the network off and the call with 0.7 switches it on again, in time for the check
    // at 0.8.
    auto networkAt = [&](double t) {
        const bool offline = t >= c.offlineFrom && t < c.offlineUntil;
        engine::Reachability::setMode(offline ? engine::NetworkMode::Offline : engine::NetworkMode::Online);
    };
    // Set before the launch, because SetUp() has put the network online.
    networkAt(0);
    launch();
    at(0.7);
    networkAt(0.7);
    // Past the check at 0.8 s, so the guard is there by now or does not come.
    at(1.2);
    EXPECT_EQ(exists("kinaiGard(Clone)"), c.guardShown) << c.what;
    if (!c.guardShown) return;

    EXPECT_EQ(engine().find("kinaiGard(Clone)")->parent()->name(), "MiddleObj");
    ASSERT_EQ(driver().tap("KinaiGardCloseBtn"), "");
    EXPECT_FALSE(exists("kinaiGard(Clone)"));
    // The network is still off here, so a repeated check would bring the guard back.
    at(3.0);
    EXPECT_FALSE(exists("kinaiGard(Clone)")) << "the guard checks once per visit";
}

INSTANTIATE_TEST_SUITE_P(Network, TitleOfflineGuardTest,
                         testing::Values(NetworkCase{"online", 99, 99, false},
                                         NetworkCase{"offline throughout", 0, 99, true},
                                         NetworkCase{"offline for the first 0.6 s", 0, 0.7, false},
                                         NetworkCase{"offline from 0.7 s", 0.7, 99, true}));

}  // namespace

namespace {

struct GameRun {
    int status;
    std::string output;
};

// Plays a script with the game binary from the start-up scene, on a store of its own.
GameRun playGame(const std::string& networkOption, const std::string& script) {
    const std::string dir = testing::TempDir();
    // substr(2) drops the two leading dashes: "--offline" gives nightcell-menus-offline.play. The
    // option must have at least two characters, and different options get different files.
    const std::string scriptFile = dir + "nightcell-menus-" + networkOption.substr(2) + ".play";
    const std::string prefsFile = dir + "nightcell-menus-" + networkOption.substr(2) + ".json";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the game opens it.
    std::ofstream(scriptFile) << script;
    // A store left by an interrupted run would make this launch a returning player's.
    std::filesystem::remove(prefsFile);
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless " + networkOption + " --assets " +
                                NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile + " --play " + scriptFile;
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    const std::string& output = run.output;
    std::filesystem::remove(scriptFile);
    std::filesystem::remove(prefsFile);
    return {run.exitCode, output};
}

TEST(TitleCommandLine, TheNetworkOptionDecidesTheOfflineGuard) {
    // The guard is due at 0.8 s, within the 1.5 allowed. The script then closes it and checks that
    // it is gone.
    const GameRun offline = playGame("--offline",
                                     "until scene Title within 2\n"
                                     "until exists kinaiGard(Clone) within 1.5\n"
                                     "tap KinaiGardCloseBtn\n"
                                     "expect not exists kinaiGard(Clone)\n");
    EXPECT_EQ(offline.status, 0) << offline.output;

    // Waiting 1.5 s takes the game past the check, so the missing guard means something. The
    // buttons need up to seven seconds, and the new store must have received its first-launch mark
    // by then.
    const GameRun online = playGame("--online",
                                    "until scene Title within 2\n"
                                    "wait 1.5\n"
                                    "expect not exists kinaiGard(Clone)\n"
                                    "until active StartBtn within 8\n"
                                    "expect pref FirstKidou 1\n");
    EXPECT_EQ(online.status, 0) << online.output;
}

}  // namespace
