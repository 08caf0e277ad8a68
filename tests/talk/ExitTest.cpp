/*
 * Covers the ways out of a stage: result, game over, title, ending and named scenes, along with
 * the progress written on the way. Most tests start a routine by name or send a message, then
 * advance the driver to just before and just after a moment at which something must change. Other
 * tests call the flag checks directly with prepared strings. The last group gives the prefs a real
 * file and reads it through a second Prefs object, to prove that progress has reached the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "StageFixture.h"
#include "core/AppManager.h"
#include "core/BtnMng.h"
#include "core/PPManager.h"
#include "engine/platform/OpenUrl.h"
#include "engine/script/Send.h"
#include "share/SocialManager.h"
#include "stage/GameManager.h"

using engine::Args;

namespace {

// The instance is dereferenced unchecked, so AppManager must already exist when this is called.
AppManager& app() { return *AppManager::instance(); }

}  // namespace

class ExitTest : public StageTest {
protected:
    // The file name is handed down so that a derived fixture can keep its prefs on disk.
    explicit ExitTest(std::string prefsFile = {}) : StageTest(std::move(prefsFile)) {}

    engine::GameObject* host() { return engine().find("SceneManager"); }
    void startExit(const std::string& routine, const engine::RoutineArg& arg = {}) {
        stage().startRoutine(routine, arg);
    }
    // Steps to the frame at whose end the transit scene loads.
    bool advanceToSceneChange(const std::string& next, double within) {
        // Polls sNextScene because the scene name itself reads "Load" at this point. The result is
        // false if the name has not come up within the given seconds.
        return driver().advanceUntil([&] { return app().sNextScene == next; }, within);
    }
    // Inactive buttons are found too, and a missing object or component gives "(no button)", so a
    // failed check prints a readable mismatch.
    std::string boundMethod(const std::string& button) {
        engine::GameObject* object = engine().findIncludingInactive(button);
        const BtnMng* bm = object != nullptr ? object->getComponent<BtnMng>() : nullptr;
        return bm != nullptr ? bm->sMethod : "(no button)";
    }
};

struct ClearCase {
    int storedClear;  // -1: absent
    int chapter;
    int expectedClear;
    bool expectedPrologueFlag;
};

// GoogleTest calls this to describe the parameter of a failing case in place of its raw bytes.
void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << "stored " << c.storedClear << ", chapter " << c.chapter;
}

class ResultExitTest : public ExitTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(ResultExitTest, RecordsTheClearedChapterAfterTheFade) {
    const ClearCase& c = GetParam();
    // A stored value of -1 leaves the key unset, which tests a first clear without any record.
    if (c.storedClear >= 0) prefs().setInt("ClearStgNum", c.storedClear);
    PPManager::instance()->getPP("ClearStgNum");
    app().iStgNum = c.chapter;
    app().bStg0ClearFlg = false;

    startExit("scGoToResult");
    EXPECT_TRUE(stage().isGoResult);
    EXPECT_TRUE(shown("TouchGuard"));
    EXPECT_TRUE(shown("FadePanel"));
    // The scene change comes about four seconds in. At 3.9 it must not have happened, and the 0.2
    // allowed below must be enough to reach it.
    driver().advance(3.9);
    EXPECT_TRUE(shown("BannerFrame"));
    EXPECT_EQ(app().sNextScene, "");
    ASSERT_TRUE(advanceToSceneChange("Result", 0.2));
    EXPECT_EQ(engine().sceneName(), "Load");
    EXPECT_EQ(driver().prefText("ClearStgNum"), std::to_string(c.expectedClear));
    EXPECT_EQ(app().bStg0ClearFlg, c.expectedPrologueFlag);
}

// The record never goes down: chapter 3 over 2 stores 3, while chapter 1 over 3 leaves 3. Chapter
// 0 stores 0 and is the one that raises bStg0ClearFlg.
INSTANTIATE_TEST_SUITE_P(ClearStgNum, ResultExitTest,
                         testing::Values(ClearCase{2, 3, 3, false}, ClearCase{3, 1, 3, false},
                                         ClearCase{-1, 0, 0, true}, ClearCase{0, 0, 0, true},
                                         ClearCase{0, 2, 2, false}));

TEST_F(ExitTest, GameOverAndTitleGoThroughTheTransitScene) {
    startExit("scGoToGameOver");
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(3.9);
    EXPECT_TRUE(shown("BannerFrame"));
    ASSERT_TRUE(advanceToSceneChange("GameOver", 0.2));
    // The first wait ends when the next scene is named; this one sees the transit scene hand over
    // to it.
    ASSERT_TRUE(driver().advanceUntil([&] { return engine().sceneName() == "GameOver"; }, 0.5));
}

TEST_F(ExitTest, TheTitleButtonLeavesEndingAndProfileModes) {
    app().bEndingMode = true;
    app().bProfileMode = true;
    engine::send(host(), "setGoTitle");
    // Both flags must be down as soon as the message returns, before the fade has run.
    EXPECT_FALSE(app().bEndingMode);
    EXPECT_FALSE(app().bProfileMode);
    ASSERT_TRUE(advanceToSceneChange("Title", 4.1));
}

TEST_F(ExitTest, AnEndingMarksItselfAtOnceAndReloadsTheGameInEndingMode) {
    startExit("scGoToEnding", 10);
    // Ending 10 sets the tenth character at once, whereas bEndingMode and iEndingNum are checked
    // after the fade, when the game scene is about to load.
    EXPECT_EQ(driver().prefText("ClearEndingNum"), "0000000001");
    EXPECT_TRUE(shown("BottomObj/FadeOut(Clone)"));
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(3.9);
    EXPECT_FALSE(app().bEndingMode);
    ASSERT_TRUE(advanceToSceneChange("Game", 0.2));
    EXPECT_TRUE(app().bEndingMode);
    EXPECT_EQ(app().iEndingNum, 10);
}

TEST_F(ExitTest, AGenericSceneChangeNeedsASceneName) {
    engine::send(host(), "nextScene", Args{});
    engine::send(host(), "nextSceneNoSound", Args{""});
    // Longer than the four-second fade, so a change started by either message would have shown
    // itself by now.
    driver().advance(4.5);
    EXPECT_FALSE(shown("FadePanel")) << "no fade for no scene";
    engine::send(host(), "nextSceneNoSound", Args{"Gallery"});
    EXPECT_TRUE(shown("FadePanel"));
    EXPECT_FALSE(shown("TouchGuard"));
    ASSERT_TRUE(advanceToSceneChange("Gallery", 4.1));
}

// Endings count from 1 and the string is filled up to ten places: "01" with ending 4 becomes
// "0100000000" and then "0101000000". Endings 0 and 11 have no place and leave the flags alone.
TEST_F(ExitTest, EndingFlagsAreMarkedOneAtATime) {
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"", 3, "0010000000"},          {"0010000000", 3, "0010000000"}, {"01", 4, "0101000000"},
        {"0000000000", 11, "0000000000"}, {"0000000000", 0, "0000000000"}, {"1111111110", 10, "1111111111"},
    };
    for (const auto& [flags, ending, expected] : cases) {
        EXPECT_EQ(stage().setStatusChage(flags, ending), expected) << '"' << flags << "\" ending " << ending;
    }
}

TEST_F(ExitTest, UnlockChecksReadTheEndingsReached) {
    struct Case {
        const char* endings;
        int epiloguePanel;
        bool first, second, trueEnd;
    };
    // The first unlock needs endings 1, 2, 4, 5, 7 and 8, the second needs 3, 6 and 9, and the
    // true end needs 10 with a panel value other than 2. Strings may be short: "11011011" reaches
    // ending 8 and passes, "1101101" stops at 7 and fails.
    const Case cases[] = {
        {"1101101100", 0, true, false, false}, {"0010010010", 0, false, true, false},
        {"0000000001", 0, false, false, true}, {"0000000001", 2, false, false, false},
        {"1111111111", 1, true, true, true},   {"11011011", 0, true, false, false},
        {"1101101", 0, false, false, false},   {"", 0, false, false, false},
    };
    for (const Case& c : cases) {
        prefs().setString("ClearEndingNum", c.endings);
        prefs().setInt("gojitudanPanel", c.epiloguePanel);
        EXPECT_EQ(stage().chkFirstKaihou(), c.first) << c.endings;
        EXPECT_EQ(stage().chkSecondKaihou(), c.second) << c.endings;
        EXPECT_EQ(stage().chkTrueEnd(), c.trueEnd) << c.endings << " panel " << c.epiloguePanel;
    }
}

TEST_F(ExitTest, ArchivePairsAndTheirStringUpdate) {
    EXPECT_FALSE(stage().chkCharaED("1")) << "no archive yet";
    // The position counts from 0 here, so 2 stands for piece 3. The last argument is the length
    // the string is filled to.
    stage().upDateStringPrefs("ArchiveItem", 2, 6);
    EXPECT_EQ(prefs().getString("ArchiveItem"), "001000") << "an absent string is made first";
    EXPECT_FALSE(prefs().dirty()) << "saved at once";
    EXPECT_FALSE(stage().chkCharaED("4"));
    stage().upDateStringPrefs("ArchiveItem", 3, 6);
    // Pieces 3 and 4 are stored by now, so asking for either one reports the pair. Piece 6 has no
    // stored partner, and "7" and "" name no piece.
    for (const auto& [piece, complete] : {std::pair{"3", true}, std::pair{"4", true}, std::pair{"1", false},
                                          std::pair{"6", false}, std::pair{"7", false}, std::pair{"", false}}) {
        EXPECT_EQ(stage().chkCharaED(piece), complete) << '"' << piece << '"';
    }
    // "01" is first filled up to "010000", then position 0 is set, which gives "110000".
    prefs().setString("ArchiveItem", "01");
    stage().upDateStringPrefs("ArchiveItem", 0, 6);
    EXPECT_EQ(prefs().getString("ArchiveItem"), "110000") << "a short string is padded, never overrun";
}

TEST_F(ExitTest, TheEndingLogoShowsTheFirstUnlockNoticeOnce) {
    // Holds the six endings of the first unlock, so the notice is due; EDKaihouShow has not been
    // set yet.
    prefs().setString("ClearEndingNum", "1101101100");
    app().iEndingNum = 8;
    stage().startRoutine("showLogoTitle");
    EXPECT_TRUE(shown("BottomObj/FadeInOut2(Clone)"));
    driver().advance(2.0);
    ASSERT_TRUE(shown("Ending(Clone)"));
    EXPECT_FALSE(shown("Ending(Clone)/EndingLog"));
    driver().advance(3.0);
    EXPECT_TRUE(shown("Ending(Clone)/EndingLog"));
    EXPECT_EQ(spriteName("Ending(Clone)/EndingLog"), "end_logo8");
    driver().advance(1.0);
    EXPECT_FALSE(shown("Ending(Clone)/titlebtn")) << "the notice comes first";
    // With a notice due, the title button waits until eight seconds in; without one it comes at
    // six, as the next test shows.
    driver().advance(2.0);
    EXPECT_TRUE(shown("Ending(Clone)/titlebtn"));
    ASSERT_TRUE(shown("kaihouED(Clone)"));
    EXPECT_EQ(stage().popUpObj.get(), engine().find("kaihouED(Clone)"));
    EXPECT_EQ(prefs().getInt("EDKaihouShow"), 1);
    EXPECT_EQ(boundMethod("kaihouED(Clone)/yes"), "setGoTitle");
    EXPECT_EQ(boundMethod("kaihouED(Clone)/no"), "resetPopUp");
    ASSERT_EQ(driver().tap("kaihouED(Clone)/no"), "");
    EXPECT_FALSE(shown("kaihouED(Clone)"));
    EXPECT_EQ(boundMethod("Ending(Clone)/titlebtn"), "setGoTitle");
}

TEST_F(ExitTest, TheEndingLogoOffersTheTitleAtOnceOnceTheNoticeWasShown) {
    prefs().setString("ClearEndingNum", "1101101100");
    prefs().setInt("EDKaihouShow", 1);
    app().iEndingNum = 7;
    app().bEndingMode = true;
    stage().startRoutine("showLogoTitle");
    driver().advance(5.9);
    EXPECT_FALSE(shown("Ending(Clone)/titlebtn"));
    driver().advance(0.1);
    EXPECT_TRUE(shown("Ending(Clone)/titlebtn"));
    // Runs past the eighth second, where the notice would have come up, to show that it stays
    // away.
    driver().advance(3);
    EXPECT_FALSE(shown("kaihouED(Clone)"));
    ASSERT_EQ(driver().tap("Ending(Clone)/titlebtn"), "");
    EXPECT_FALSE(app().bEndingMode);
    ASSERT_TRUE(advanceToSceneChange("Title", 4.1));
}

// titleButtonAt counts seconds from the start of the routine, and the two fields ending in After
// hold the prefs expected once the button is up.
struct TrueEndCase {
    int review;
    int epiloguePanel;
    bool reviewOffered;
    int reviewAfter;
    int panelAfter;
    double titleButtonAt;
};

void PrintTo(const TrueEndCase& c, std::ostream* out) {
    *out << "Review " << c.review << ", gojitudanPanel " << c.epiloguePanel;
}

class TrueEndingLogoTest : public ExitTest, public testing::WithParamInterface<TrueEndCase> {};

TEST_P(TrueEndingLogoTest, TheTrueEndingAsksForAReviewOnceAndFlagsTheEpilogueNotice) {
    const TrueEndCase& c = GetParam();
    prefs().setString("ClearEndingNum", "0000000001");
    prefs().setInt("Review", c.review);
    prefs().setInt("gojitudanPanel", c.epiloguePanel);
    app().iEndingNum = 10;
    // A room is put up first so that its removal behind the fade can be seen.
    stage().setBottomObj("Bg/Bg01", stage().bgObj);
    ASSERT_TRUE(stage().bgObj);
    stage().startRoutine("showLogoTitleWhite", std::string("chara4-2"));
    EXPECT_TRUE(shown("BottomObj/FadeInOut3.1(Clone)"));
    driver().advance(3.1);
    EXPECT_TRUE(shown("Ending(Clone)"));
    EXPECT_TRUE(shown("BottomObj/chara4-2(Clone)"));
    EXPECT_FALSE(stage().bgObj);
    // Lands 0.05 seconds before the button is due; the 0.1 step further down then carries the
    // clock 0.05 past it. For 10.2 that means looking at 10.15 and 10.25.
    driver().advance(c.titleButtonAt - 3.1 - 0.05);
    EXPECT_EQ(spriteName("Ending(Clone)/EndingLog"), "end_logo10");
    EXPECT_FALSE(shown("Ending(Clone)/titlebtn"));
    driver().advance(0.1);
    EXPECT_TRUE(shown("Ending(Clone)/titlebtn"));
    EXPECT_EQ(shown("Review(Clone)"), c.reviewOffered);
    EXPECT_EQ(prefs().getInt("Review"), c.reviewAfter);
    EXPECT_EQ(prefs().getInt("gojitudanPanel"), c.panelAfter);
    if (c.reviewOffered) {
        EXPECT_TRUE(shown("Review(Clone)/batu"));
        EXPECT_EQ(boundMethod("Review(Clone)/review"), "call_ReviewURL");
        std::vector<std::string> opened;
        // Takes the place of the real launcher, so the tap leaves the address in a list instead of
        // opening it.
        engine::OpenUrl::setLauncher([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ASSERT_EQ(driver().tap("Review(Clone)/review"), "");
        engine::OpenUrl::setLauncher({});
        ASSERT_NE(SocialManager::Instance(), nullptr);
        EXPECT_EQ(opened, std::vector<std::string>{SocialManager::Instance()->strStoreURL_Android});
        ASSERT_EQ(driver().tap("Review(Clone)/batu"), "");
        EXPECT_FALSE(shown("Review(Clone)"));
    }
}

// The button time goes with the panel, not the review: both rows with panel 0 wait until 10.2,
// even where no review is offered. Panel 2 brings the button at 8.2 and leaves both prefs
// untouched, although Review is still 0.
INSTANTIATE_TEST_SUITE_P(ReviewAndEpilogue, TrueEndingLogoTest,
                         testing::Values(TrueEndCase{0, 0, true, 1, 1, 10.2}, TrueEndCase{1, 0, false, 1, 1, 10.2},
                                         TrueEndCase{0, 2, false, 0, 2, 8.2}));

TEST_F(ExitTest, TheSecondUnlockNoticeComesOnceAfterTheLastOfEndingsThreeSixAndNine) {
    prefs().setString("ClearEndingNum", "0010010010");
    app().iEndingNum = 9;
    stage().startRoutine("showLogoTitleWhite", std::string("chara3-3"));
    driver().advance(10.1);
    EXPECT_FALSE(shown("kaihouSecondED(Clone)"));
    // Crosses 10.2 seconds, the moment the notice and its pref are due.
    driver().advance(0.1);
    EXPECT_TRUE(shown("kaihouSecondED(Clone)"));
    EXPECT_EQ(prefs().getInt("EDSecondKaihouShow"), 1);
    EXPECT_EQ(boundMethod("kaihouSecondED(Clone)/yes"), "setGoTitle");
}

// Progress that the game writes without saving must still survive a kill
// right after the frame it was written in.
class DurableProgressTest : public ExitTest {
protected:
    DurableProgressTest() : ExitTest(prefsFile()) {}
    ~DurableProgressTest() override { std::filesystem::remove(prefsFile()); }
    static std::string prefsFile() {
        // The running test's name goes into the file name, so tests of this fixture don't read
        // each other's progress. It needs a test in progress, which holds while GoogleTest
        // constructs and destroys the fixture.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        return testing::TempDir() + "nightcell-talk-" + test + ".json";
    }
    // Opens the file afresh on each call, so it sees what was written out and not the values the
    // engine holds in memory.
    engine::Prefs onDisk() { return engine::Prefs(prefsFile()); }
};

TEST_F(DurableProgressTest, AReachedEndingIsOnDiskAfterItsFrame) {
    startExit("scGoToEnding", 4);
    // A single frame is all the write gets; the four-second fade is still running when the file is
    // read.
    driver().stepFrame();
    EXPECT_EQ(onDisk().getString("ClearEndingNum"), "0001000000");
}

TEST_F(DurableProgressTest, AnUnlockNoticeShownIsOnDiskAfterItsFrame) {
    prefs().setString("ClearEndingNum", "1101101100");
    app().iEndingNum = 8;
    stage().startRoutine("showLogoTitle");
    driver().advance(8.0);
    ASSERT_TRUE(shown("kaihouED(Clone)"));
    EXPECT_EQ(onDisk().getInt("EDKaihouShow"), 1);
}

TEST_F(DurableProgressTest, ACompletedArchivePairIsOnDiskAfterItsFrame) {
    prefs().setString("ArchiveItem", "100000");
    stage().startRoutine("scCloseArchive", std::string("2"));
    // Read without stepping a frame, so the piece must be saved within startRoutine itself.
    // SyoukoED follows after the four seconds of the first message.
    EXPECT_EQ(onDisk().getString("ArchiveItem"), "110000") << "a found piece is saved at once";
    driver().advance(4.0);
    EXPECT_EQ(onDisk().getInt("SyoukoED"), 1);
}
