#include <gtest/gtest.h>

#include "core/PPManager.h"
#include "engine/script/Send.h"
#include "scenes/chapters/ChapterBase.h"
#include "tests/scenes/ChapterPlayTest.h"

namespace {

// A chapter of the later shape (its number past 2) over chapter 1's talk
// table: talk 13 is its game-over talk, 14 and 15 its scare, the end of talk 9
// keeps the still, and the cell shows its hidden archive piece.
class LostChapter : public scenes::ChapterBase {
    NC_COMPONENT(LostChapter, scenes::ChapterBase)
public:
    LostChapter() : ChapterBase(3, {}, 1) {}

    void setObjOpteBg1() override { showHiddenArchivePiece(1); }

protected:
    int gameOverTalk() const override { return 13; }
    int scareTalk() const override { return 14; }
    bool runEndCase(const std::string& talk) override {
        static const scenes::CaseTable<LostChapter> cases{{"9", &LostChapter::keepStill}};
        return cases.run(*this, talk);
    }
    bool runTapCase(const std::string& hotspot) override {
        static const scenes::CaseTable<LostChapter> cases{{"bed", &LostChapter::tapBed}};
        return cases.run(*this, hotspot);
    }

private:
    void keepStill() { keepStillFlg = true; }
    void tapBed() { tapTalk(8); }
};

NC_METHODS(LostChapter)

class ChapterFrameTest : public ChapterPlayTest {
protected:
    // The game scene as chapter 1 is entered, played by the fixture chapter.
    void playLostChapter() {
        arriveFromChapter("Game", 8);  // a number with no script: the scene stays bare
        app().iStgNum = 1;
        sceneManager()->addComponent<LostChapter>();
        driver().stepFrames(2);
        ASSERT_NE(stage(), nullptr);
        readTalk(1);
    }

    LostChapter& chapter() { return *sceneManager()->getComponent<LostChapter>(); }
};

TEST_F(ChapterFrameTest, FullGaugeEndsInTheGameOverScreenAndRetryPlaysTheChapterAgain) {
    playLostChapter();
    manager().adRecoverBtn->setActive(true);
    chapter().chkPower(1.0f);
    EXPECT_FALSE(shown("UI/AdRecoverBtn"));
    readTalk(13);
    EXPECT_FALSE(shown("UI/FooterBtns")) << "the game-over draw keeps the footer away";
    ASSERT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 1.0));

    driver().advance(3.0);
    // The draw either goes straight on or first offers a video; the player gives up.
    if (shown("PopUpGameOver(Clone)/PopSet")) tap("PopUpGameOver(Clone)/PopSet/giveup");
    ASSERT_TRUE(waitForScene("GameOver", 12.0));
    closeScreenAds();

    at(2.6);
    tap("RetryBtn");
    ASSERT_TRUE(waitForScene("Game", 6.0));
    driver().stepFrames(2);
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(stage()->typeName(), "Stg1");
    EXPECT_TRUE(waitForTalk(1, 8.0));
}

TEST_F(ChapterFrameTest, ScareTalkIsFollowedByItsEndTalkTwoSecondsLater) {
    playLostChapter();
    chapter().startRoutine(chapter().scOdokasiGimikStart());
    ASSERT_TRUE(waitForTalk(14, 2.5));
    readTalk(14);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    EXPECT_TRUE(shown("MaskObj"));
    driver().advance(1.8);
    EXPECT_FALSE(talkShown());
    ASSERT_TRUE(waitForTalk(15, 0.5));
    readTalk(15);
    EXPECT_FALSE(shown("UI/FooterBtns"));
}

TEST_F(ChapterFrameTest, TalkEndTidiesUpUnlessTheCaseKeepsTheStill) {
    playLostChapter();
    struct Case {
        int talk;
        int lastLine;  // the End line
        bool stillKept;
    };
    for (const Case c : {Case{8, 2, false}, Case{9, 1, true}}) {
        chapter().ctrlTalk(c.talk, 0, true, true);
        // On to the last line: the still of a line that names none goes.
        readUpToLine(c.talk, c.lastLine - 1);
        for (int taps = 0; taps < 20 && lineShown() != -1; ++taps) {
            driver().advance(0.3);
            tap("TalkWindow/Tap");
        }
        ASSERT_EQ(lineShown(), -1);
        chapter().setStill("ev00_street");
        manager().standCharaObj->setActive(true);
        ASSERT_TRUE(chapter().stillObj);
        readTalk(c.talk);
        EXPECT_EQ(static_cast<bool>(chapter().stillObj), c.stillKept) << "talk " << c.talk;
        EXPECT_FALSE(shown("StandCharaObj")) << "talk " << c.talk;
        EXPECT_TRUE(shown("UI/FooterBtns")) << "talk " << c.talk;
        EXPECT_FALSE(shown("MaskObj")) << "talk " << c.talk;
        chapter().resetStill();
    }
}

TEST_F(ChapterFrameTest, ATapTheRoomDoesNotUseEndsTheSelectionAndATalkStillPlays) {
    playLostChapter();
    chapter().itemList = {"item10"};
    chapter().setItemBox();
    tap(iconOf(10));
    ASSERT_TRUE(manager().bItemSelected);
    tap("mado");  // in no table of this chapter
    EXPECT_FALSE(manager().bItemSelected);
    EXPECT_FALSE(shown(iconOf(10) + "/select"));
    EXPECT_FALSE(talkShown());

    tap(iconOf(10));
    tap("bed");
    EXPECT_EQ(talkNum(), 8);
    EXPECT_FALSE(manager().bItemSelected);
}

struct FooterCase {
    int chapter;
    int view;
    bool eventPlay;
    bool zoom;
    bool barShown;
    bool movesShown;  // as they were (shown) where the view leaves them alone
};

class FooterRuleTest : public ChapterFrameTest, public testing::WithParamInterface<FooterCase> {};

TEST_P(FooterRuleTest, BarFollowsTheEventAndMovesFollowTheView) {
    const FooterCase c = GetParam();
    if (c.chapter == 1) {
        arriveFromChapter("Game", 1);
        driver().stepFrames(2);
    } else {
        playLostChapter();
    }
    auto* frame = dynamic_cast<scenes::ChapterBase*>(stage());
    ASSERT_NE(frame, nullptr);
    manager().footerBtnA->setActive(true);
    manager().footerBtnB->setActive(true);
    manager().footerBtns->setActive(c.zoom);
    manager().bBgZoom = c.zoom;
    frame->viewNum = c.view;
    frame->isEventPlay = c.eventPlay;
    frame->setFooterBtnOn();
    EXPECT_EQ(shown("UI/FooterBtns"), c.barShown);
    EXPECT_EQ(manager().footerBtnA->activeSelf(), c.movesShown);
    EXPECT_EQ(manager().footerBtnB->activeSelf(), c.movesShown);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FooterRuleTest,
    testing::Values(
        // Chapters 0 and 1: the bar shows exactly when no event plays, zoom or not.
        FooterCase{1, 1, false, false, true, true}, FooterCase{1, 2, true, false, false, true},
        FooterCase{1, 5, false, false, true, false}, FooterCase{1, 3, false, false, true, true},
        // Later chapters keep the bar as it is while a background zoom is open.
        FooterCase{3, 4, false, true, true, true}, FooterCase{3, 4, true, true, false, true},
        FooterCase{3, 6, false, false, true, false}, FooterCase{3, 14, false, false, true, false},
        FooterCase{3, 16, false, false, true, false}, FooterCase{3, 17, false, false, true, true},
        FooterCase{3, 0, false, false, true, true}));

struct PieceCase {
    int shownAfterEnding;
    const char* kept;
    bool taken;
    bool pieceShown;
};

class HiddenPieceTest : public ChapterFrameTest, public testing::WithParamInterface<PieceCase> {};

TEST_P(HiddenPieceTest, ShowsOnlyAfterAnEndingWhileThePieceIsNeitherTakenNorKept) {
    const PieceCase c = GetParam();
    playLostChapter();
    prefs().setInt("EDKaihouShow", c.shownAfterEnding);
    prefs().setString("ArchiveItem", c.kept);
    chapter().isGetArchive[1] = c.taken;
    chapter().setObjBg();
    EXPECT_EQ(shown("kakusiItem"), c.pieceShown);
}

INSTANTIATE_TEST_SUITE_P(Rule, HiddenPieceTest,
                         testing::Values(PieceCase{1, "000000", false, true}, PieceCase{0, "000000", false, false},
                                         PieceCase{1, "100000", false, false}, PieceCase{1, "000000", true, false},
                                         PieceCase{1, "", false, false}, PieceCase{1, "011111", false, true}));

TEST_F(ChapterFrameTest, DebugButtonJumpsToItsTalksAndGoesAway) {
    const std::pair<const char*, int> jumps[] = {{"1", 1}, {"2", 6}, {"3", 11}, {"4", 16}, {"5", 19}, {"6", 0},
                                                 {"x", 0}, {"", 0}};
    playLostChapter();
    for (const auto& [key, talk] : jumps) {
        engine().createObject("debugBtn");
        engine::send(sceneManager(), "debugTalk", engine::Args{key});
        driver().stepFrame();
        EXPECT_EQ(engine().find("debugBtn"), nullptr) << key;
        EXPECT_EQ(talkNum(), talk) << key;
        if (talk != 0) readTalk(talk);
    }
}

}  // namespace
