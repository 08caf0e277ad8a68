/*
 * Tests the behaviour that chapters share through ChapterBase by running a small made-up chapter
 * in the real Game scene. The made-up chapter overrides the base's hooks with fixed talk numbers,
 * so each test can tell which hook was used by the talk that appears. The fixture enters a scene
 * without a script, adds the chapter by hand and reads its opening talk; the tests then trigger a
 * rule by a tap, a message or a direct call and advance game time in small steps. Delays are
 * bracketed: nothing yet just before the time, the result shortly after it.
 */
#include <gtest/gtest.h>

#include "core/PPManager.h"
#include "engine/script/Send.h"
#include "scenes/chapters/ChapterBase.h"
#include "engine/ui/Tween.h"
#include "tests/scenes/ChapterPlayTest.h"

namespace {

// A chapter of the later shape (its number past 2) over chapter 1's talk
// table: talk 13 is its game-over talk, 14 and 15 its scare, 10 its view-5
// trap, the end of talk 9 keeps the still, the cell shows its hidden archive
// piece, and view 2 tells talk 11 late once armed. Answering with talk 12
// fades the two other answers for 1.5 s.
class LostChapter : public scenes::ChapterBase {
    NC_COMPONENT(LostChapter, scenes::ChapterBase)
public:
    static constexpr int lateTalk = 11;

    LostChapter() : ChapterBase(3, {}, 1) {}

    // Runs when view 1 is set up. Piece 1 is matched by isGetArchive[1] and by the first digit of
    // the stored "ArchiveItem".
    void setObjOpteBg1() override { showHiddenArchivePiece(1); }
    void setObjOpteBg2() override {
        if (!lateTalkArmed) return;
        // Cleared before the routine starts, so a later visit to view 2 does not tell the talk
        // again.
        lateTalkArmed = false;
        // Raised before the footer rule is applied, so the bar stays away during the delay; it is
        // down again once the talk is on screen.
        isEventPlay = true;
        startRoutine(scTimeLagTalk(lateTalk));
    }

    bool lateTalkArmed = false;
    // Counts calls of the cancel hook, the one trace a cancelled question leaves in this chapter.
    int questionsCancelled = 0;

protected:
    int gameOverTalk() const override { return 13; }
    int scareTalk() const override { return 14; }
    int trapTalk() const override { return 10; }
    // Names the answer buttons that fade out. For talk 12 that leaves "Ans1", the chosen one,
    // standing.
    std::vector<std::string> answersFadedFor(int talk) const override {
        if (talk == 12) return {"Ans2", "Ans3"};
        return {};
    }
    double answerSeconds() const override { return 1.5; }
    void cancelQuestionOpt() override { ++questionsCancelled; }
    bool runEndCase(const std::string& talk) override {
        // Maps the number of the ended talk, as text, to a method. The table is static and built
        // once; a talk it does not hold, such as 8, gets the usual tidying alone.
        static const scenes::CaseTable<LostChapter> cases{{"9", &LostChapter::keepStill}};
        return cases.run(*this, talk);
    }
    // A hotspot outside the table, such as "mado", starts no talk.
    bool runTapCase(const std::string& hotspot) override {
        static const scenes::CaseTable<LostChapter> cases{{"bed", &LostChapter::tapBed}};
        return cases.run(*this, hotspot);
    }

private:
    // Tells the base to leave the still on screen when this talk's end is tidied up.
    void keepStill() { keepStillFlg = true; }
    void tapBed() { tapTalk(8); }
};

NC_METHODS(LostChapter)

class ChapterFrameTest : public ChapterPlayTest {
protected:
    // The game scene as chapter 1 is entered, played by the fixture chapter.
    void playLostChapter() {
        arriveFromChapter("Game", 8);  // a number with no script: the scene stays bare
        // Makes the game believe chapter 1 is being played. A retry after the game over therefore
        // starts the real chapter 1, not this class.
        app().iStgNum = 1;
        sceneManager()->addComponent<LostChapter>();
        // Lets the new component start before it is looked up as the running stage.
        driver().stepFrames(2);
        ASSERT_NE(stage(), nullptr);
        // Reads the opening so that tests begin with the room free.
        readTalk(1);
    }

    // Valid only after the component was added, as the result is dereferenced unchecked.
    LostChapter& chapter() { return *sceneManager()->getComponent<LostChapter>(); }

    void moveByFooter(int view) {
        tap("UI/FooterBtns/FooterBtnA");
        // The view number changes with the tap itself, so there is no waiting here; the touch
        // guard may still be up on return.
        ASSERT_EQ(chapter().viewNum, view);
    }

    // A question panel of three answers, each fading out by its alpha tween.
    engine::GameObject* openQuestion() {
        engine::GameObject* panel = engine().createObject("QuestionTest");
        for (const char* answer : {"Ans1", "Ans2", "Ans3"}) {
            engine::GameObject* button = engine().createObject(answer, panel);
            // Starts disabled, so an enabled tween later proves that the chapter began to fade
            // this answer.
            button->addComponent<engine::TweenAlpha>()->setEnabled(false);
        }
        // Hands the panel to the chapter, which looks for the open question here when it is
        // answered or cancelled.
        chapter().questionObj = stage::ObjRef(panel);
        return panel;
    }
    bool fading(engine::GameObject* panel, const char* answer) {
        return panel->findChild(answer)->getComponent<engine::TweenAlpha>()->enabled();
    }
};

TEST_F(ChapterFrameTest, FullGaugeEndsInTheGameOverScreenAndRetryPlaysTheChapterAgain) {
    playLostChapter();
    // Shown first, so that the check below proves the full gauge hides it.
    manager().adRecoverBtn->setActive(true);
    // One unit fills the whole gauge, which starts the game-over talk.
    chapter().chkPower(1.0f);
    EXPECT_FALSE(shown("UI/AdRecoverBtn"));
    readTalk(13);
    EXPECT_FALSE(shown("UI/FooterBtns")) << "the game-over draw keeps the footer away";
    ASSERT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 1.0));

    driver().advance(3.0);
    // The draw either goes straight on or first offers a video; the player gives up.
    if (shown("PopUpGameOver(Clone)/PopSet")) tap("PopUpGameOver(Clone)/PopSet/giveup");
    ASSERT_TRUE(waitForScene("GameOver", 12.0));

    at(2.6);
    tap("RetryBtn");
    ASSERT_TRUE(waitForScene("Game", 6.0));
    driver().stepFrames(2);
    ASSERT_NE(stage(), nullptr);
    // The retry goes by the stage number, so the scene brings its own script.
    EXPECT_EQ(stage()->typeName(), "Stg1");
    EXPECT_TRUE(waitForTalk(1, 8.0));
}

TEST_F(ChapterFrameTest, ScareTalkIsFollowedByItsEndTalkTwoSecondsLater) {
    playLostChapter();
    // Starts the scare routine directly instead of waiting for one to come by chance.
    chapter().startRoutine(chapter().scOdokasiGimikStart());
    ASSERT_TRUE(waitForTalk(14, 2.5));
    readTalk(14);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    EXPECT_TRUE(shown("MaskObj"));
    // Brackets the two seconds: still silent at 1.8 s, and talk 15 must come by 2.3 s.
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
    // Talk 9 is in the chapter's end table and keeps the still, talk 8 is not and loses it. The
    // other checks are the same for both.
    for (const Case c : {Case{8, 2, false}, Case{9, 1, true}}) {
        chapter().ctrlTalk(c.talk, 0, true, true);
        // On to the last line: the still of a line that names none goes.
        readUpToLine(c.talk, c.lastLine - 1);
        // Line -1 is the End line. The bound of 20 taps turns a talk that never gets there into a
        // failure instead of an endless loop.
        for (int taps = 0; taps < 20 && lineShown() != -1; ++taps) {
            driver().advance(0.3);
            tap("TalkWindow/Tap");
        }
        ASSERT_EQ(lineShown(), -1);
        // Put up on the End line, so that what happens to it is the work of the talk's end and not
        // of a line.
        chapter().setStill("ev00_street");
        manager().standCharaObj->setActive(true);
        ASSERT_TRUE(chapter().stillObj);
        readTalk(c.talk);
        EXPECT_EQ(static_cast<bool>(chapter().stillObj), c.stillKept) << "talk " << c.talk;
        EXPECT_FALSE(shown("StandCharaObj")) << "talk " << c.talk;
        EXPECT_TRUE(shown("UI/FooterBtns")) << "talk " << c.talk;
        EXPECT_FALSE(shown("MaskObj")) << "talk " << c.talk;
        // Removes the still that talk 9 keeps, so it cannot leak past its case.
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

    // Selects the same item again: the earlier useless tap ended the selection but did not use up
    // the item.
    tap(iconOf(10));
    tap("bed");
    // A selected item does not block the hotspot; its talk plays and the selection is dropped.
    EXPECT_EQ(talkNum(), 8);
    EXPECT_FALSE(manager().bItemSelected);
}

struct FooterCase {
    int chapter;
    int view;
    bool eventPlay;
    // Also decides whether the bar is shown before the rule is applied.
    bool zoom;
    bool barShown;
    bool movesShown;  // as they were (shown) where the view leaves them alone
};

class FooterRuleTest : public ChapterFrameTest, public testing::WithParamInterface<FooterCase> {};

TEST_P(FooterRuleTest, BarFollowsTheEventAndMovesFollowTheView) {
    const FooterCase c = GetParam();
    // Chapter 1 is tested with its real script; the cases for chapter 3 use the made-up chapter,
    // which passes 3 to the base.
    if (c.chapter == 1) {
        arriveFromChapter("Game", 1);
        driver().stepFrames(2);
    } else {
        playLostChapter();
    }
    // stage() returns a more general type, and the footer rule is called through ChapterBase.
    auto* frame = dynamic_cast<scenes::ChapterBase*>(stage());
    ASSERT_NE(frame, nullptr);
    // Both moves start visible, so a view that leaves them alone reports them as shown.
    manager().footerBtnA->setActive(true);
    manager().footerBtnB->setActive(true);
    // Without a zoom the bar starts hidden, so a shown bar must come from the call. With a zoom it
    // starts shown, so the event case proves that an event hides it all the same.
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
    // One digit a piece; this chapter's piece is the first. "100000" hides it, while "011111"
    // leaves it to be found.
    const char* kept;
    // Taken during this play, which hides the piece even when the stored digits do not hold it
    // yet.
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
    // Sets the room up again, which runs the view hook under the values just stored.
    chapter().setObjBg();
    EXPECT_EQ(shown("kakusiItem"), c.pieceShown);
}

INSTANTIATE_TEST_SUITE_P(Rule, HiddenPieceTest,
                         testing::Values(PieceCase{1, "000000", false, true}, PieceCase{0, "000000", false, false},
                                         PieceCase{1, "100000", false, false}, PieceCase{1, "000000", true, false},
                                         PieceCase{1, "", false, false}, PieceCase{1, "011111", false, true}));

TEST_F(ChapterFrameTest, DebugButtonJumpsToItsTalksAndGoesAway) {
    // Button key and the talk it jumps to; 0 stands for no talk, as with "6", which lies past the
    // last jump.
    const std::pair<const char*, int> jumps[] = {{"1", 1}, {"2", 6}, {"3", 11}, {"4", 16}, {"5", 19}, {"6", 0},
                                                 {"x", 0}, {"", 0}};
    playLostChapter();
    for (const auto& [key, talk] : jumps) {
        // A new button for each pass, because the jump removes it, with unknown keys too.
        engine().createObject("debugBtn");
        engine::send(sceneManager(), "debugTalk", engine::Args{key});
        driver().stepFrame();
        EXPECT_EQ(engine().find("debugBtn"), nullptr) << key;
        EXPECT_EQ(talkNum(), talk) << key;
        // Reads the talk to its end, so that the next key starts from a free room.
        if (talk != 0) readTalk(talk);
    }
}

// ---- The delayed talk. ----

TEST_F(ChapterFrameTest, DelayedTalkHoldsTapsForItsTwoSecondsEvenAfterAFooterMove) {
    playLostChapter();
    chapter().lateTalkArmed = true;
    moveByFooter(2);
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(1.0);  // past the footer move's own 0.3 s, which lifts its guard
    EXPECT_TRUE(shown("TouchGuard")) << "a tap here could start another talk first";
    // Scares are held off during the delay as well, since one could otherwise start before the
    // talk.
    EXPECT_TRUE(chapter().isOdokasiStop);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    EXPECT_FALSE(talkShown());
    // One second has passed, so a limit of 1.1 s places the talk at about two seconds.
    ASSERT_TRUE(waitForTalk(LostChapter::lateTalk, 1.1));
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_FALSE(chapter().isEventPlay);
    EXPECT_FALSE(chapter().isOdokasiStop);
    readTalk(LostChapter::lateTalk);
    EXPECT_TRUE(shown("UI/FooterBtns"));
}

TEST_F(ChapterFrameTest, DelayedTalkGivesWayToTheGameOverTalk) {
    playLostChapter();
    chapter().lateTalkArmed = true;
    moveByFooter(2);
    // The gauge fills half a second into the delay, while the delayed routine is still waiting.
    driver().advance(0.5);
    chapter().chkPower(1.0f);
    ASSERT_TRUE(waitForTalk(13, 0.2));
    driver().advance(0.2);
    EXPECT_FALSE(shown("TouchGuard")) << "the game-over talk can be read at once";
    ASSERT_EQ(driver().tap("TalkWindow/Tap"), "");  // hurries its line
    // Goes past the moment at which the delayed talk would have appeared, about 1.5 s after the
    // gauge filled.
    driver().advance(2.0);
    EXPECT_EQ(talkNum(), 13) << "the delayed talk must not replace the game-over talk";
    // The cancelled delay must also release its hold on scares, or none could come afterwards.
    EXPECT_FALSE(chapter().isOdokasiStop);
    readTalk(13);
    EXPECT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 1.0));
}

// ---- The view-5 trap. ----

TEST_F(ChapterFrameTest, TrapInViewFiveBlocksTapsEndsTheTalkOnScreenAndLeadsBackToViewThree) {
    playLostChapter();
    chapter().fadeMoveView({"5"});
    driver().advance(0.5);
    // A talk that began during the fade is still typing when the player arrives.
    chapter().ctrlTalk(12, 0, true, true);
    // Waits for the room object as well as the number, so that the checks below see the arrival
    // finished.
    ASSERT_TRUE(driver().advanceUntil([&] { return chapter().viewNum == 5 && exists("Bg05(Clone)"); }, 1.0));
    driver().stepFrame();
    EXPECT_TRUE(shown("TouchGuard"));
    EXPECT_TRUE(chapter().isEventPlay);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    driver().advance(0.4);
    ASSERT_EQ(driver().tap("TalkWindow/Tap"), "");  // swallowed by the guard
    // The event is still running, so the swallowed tap did not end the trap.
    EXPECT_TRUE(chapter().isEventPlay);

    // Talk 10 replaces the talk left on screen, though that one was never read to its end.
    ASSERT_TRUE(waitForTalk(10, 1.0));
    EXPECT_EQ(talkNum(), 10);
    readTalk(10);
    ASSERT_TRUE(driver().advanceUntil([&] { return chapter().viewNum == 3 && !shown("TouchGuard"); }, 3.0));
    EXPECT_FALSE(talkShown());
    EXPECT_TRUE(shown("UI/FooterBtns"));
}

TEST_F(ChapterFrameTest, OnlyViewFiveIsATrap) {
    playLostChapter();
    chapter().fadeMoveView({"4"});
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 2.0));
    // Long enough to rule the trap out: in view 5 its talk comes within about 1.4 s of arrival.
    driver().advance(1.5);
    EXPECT_FALSE(talkShown());
    EXPECT_FALSE(chapter().isEventPlay);
}

// ---- The rest button. ----

TEST_F(ChapterFrameTest, RestButtonOfTheGameSceneLetsTheGuardPassAndEmptiesTheGauge) {
    playLostChapter();
    moveByFooter(2);
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 1.0));
    // Half full, so the empty gauge at the end is the work of the rest.
    manager().powerGaugeSprite->setFillAmount(0.5f);
    manager().restBtn->setActive(true);
    tap("UI/RestBtn");
    EXPECT_TRUE(shown("TouchGuard"));
    EXPECT_FALSE(shown("UI/RestBtn"));
    driver().advance(1.1);
    EXPECT_TRUE(shown("Bg02(Clone)/kansyu")) << "the guard walks past";
    // Together with the 1.1 s above, the guard has left the room by 5.1 s.
    driver().advance(4.0);
    EXPECT_FALSE(shown("Bg02(Clone)/kansyu"));
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 5.0));
    EXPECT_FLOAT_EQ(manager().powerGaugeSprite->fillAmount(), 0.0f);
    EXPECT_TRUE(shown("UI/RestBtn")) << "the rest stays on offer";
    EXPECT_TRUE(shown("UI/FooterBtns"));
}

// ---- Closing the help. ----

TEST_F(ChapterFrameTest, ClosingTheHelpStartsTalkOneOnlyBeforeAnyTalkWasShown) {
    // Repeats the fixture's entry without reading talk 1, because the first close must happen
    // before any talk was shown.
    arriveFromChapter("Game", 8);
    app().iStgNum = 1;
    sceneManager()->addComponent<LostChapter>();
    driver().stepFrames(2);
    engine::send(sceneManager(), "closeHelpPopUp");
    ASSERT_TRUE(waitForTalk(1, 0.7)) << "the opening waits on the help";
    readTalk(1);

    chapter().ctrlTalk(8, 0, true, true);
    engine::send(sceneManager(), "closeHelpPopUp");
    // The same 0.7 s in which the first close brought talk 1, so a wrongly started talk would show
    // by now.
    driver().advance(0.7);
    EXPECT_EQ(talkNum(), 8) << "the talk on screen is not replaced";
    readTalk(8);
    // No talk is on screen this time, yet talk 1 stays away, because talks were shown before.
    engine::send(sceneManager(), "closeHelpPopUp");
    driver().advance(0.7);
    EXPECT_FALSE(talkShown());
}

// ---- Questions. ----

TEST_F(ChapterFrameTest, AnswerFadesTheOtherAnswersThenClosesThePanelAndTells) {
    playLostChapter();
    engine::GameObject* panel = openQuestion();
    engine::send(sceneManager(), "clickAns", engine::Args{"12"});
    EXPECT_TRUE(shown("TouchGuard"));
    // The chosen answer stays visible while the others fade.
    EXPECT_FALSE(fading(panel, "Ans1"));
    EXPECT_TRUE(fading(panel, "Ans2"));
    EXPECT_TRUE(fading(panel, "Ans3"));
    // Still open at 1.3 s; the chapter's 1.5 s then pass, and the panel must be gone when the talk
    // comes.
    driver().advance(1.3);
    EXPECT_TRUE(exists("QuestionTest"));
    ASSERT_TRUE(waitForTalk(12, 0.5));
    EXPECT_FALSE(exists("QuestionTest"));
    EXPECT_FALSE(chapter().questionObj);
    EXPECT_FALSE(shown("TouchGuard"));
    readTalk(12);

    // The first panel was destroyed, so the refused answer needs a new one.
    openQuestion();
    engine::send(sceneManager(), "clickAns", engine::Args{"twelve"});
    driver().advance(2.0);
    EXPECT_TRUE(exists("QuestionTest")) << "an answer without a talk number changes nothing";
    EXPECT_FALSE(talkShown());
}

TEST_F(ChapterFrameTest, CancelClosesThePanelAndLetsTheChapterForgetItsMarks) {
    playLostChapter();
    openQuestion();
    engine::send(sceneManager(), "cancelQuestion");
    // The panel is looked for one frame after the cancel.
    driver().stepFrame();
    EXPECT_FALSE(exists("QuestionTest"));
    EXPECT_EQ(chapter().questionsCancelled, 1);
}

TEST_F(ChapterFrameTest, EndingAnswerTakesOnlyAnEndingNumber) {
    // "03" is refused although its value would be 3. The accepted answer comes last, because it
    // leaves the scene.
    const std::pair<const char*, bool> answers[] = {{"0", false}, {"11", false}, {"x", false}, {"", false},
                                                    {"03", false}, {"3", true}};
    playLostChapter();
    prefs().setString("ClearEndingNum", "0000000000");
    for (const auto& [answer, taken] : answers) {
        openQuestion();
        engine::send(sceneManager(), "setGoToEnding", engine::Args{answer});
        driver().stepFrame();
        EXPECT_EQ(!exists("QuestionTest"), taken) << answer;
        // Ending 3 sets the third digit; a refused answer leaves the ten digits as they were.
        EXPECT_EQ(prefs().getString("ClearEndingNum"), taken ? "0010000000" : "0000000000") << answer;
        // A refused answer leaves its panel behind. It is removed by hand, or the next pass would
        // find two of the same name.
        if (!taken) engine().destroy(engine().findIncludingInactive("QuestionTest"));
    }
    ASSERT_TRUE(driver().advanceUntil([&] { return app().bEndingMode; }, 6.0));
    EXPECT_EQ(app().iEndingNum, 3);
}

}  // namespace
