/*
 * Plays chapter 5 through taps, waits and talks read to their end, and checks the views, flags and
 * stored progress that result. A Cell row holds the names and talk numbers of one interview, and
 * the fixture's helpers take such a row, so the same steps serve all three cells. The usual order
 * is reachChapterFive, walkToTheCorridor, enterCell, openInterview, answer and leaveCell, each
 * relying on the view the one before it ended in. A finished interview leaves stageFlg[10] set,
 * and the corridor view turns that into its own question flag; the closing talk needs all three.
 * Some tests write flags or send messages directly to reach states that taps would not give.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/script/Send.h"
#include "engine/ui/HitTest.h"
#include "scenes/chapters/Stg5.h"
#include "tests/scenes/ChapterTest.h"

namespace {

// One cell's interview: where it is, its hotspots, its talks and the corridor
// view its exit leads back to.
struct Cell {
    int view;
    const char* move;
    const char* hotspot;
    const char* exit;
    int corridor;
    int opening;
    int repeat;
    // The bare name, as setQuiestion takes it; panelOf adds the suffix that the object carries in
    // the scene.
    const char* panel;
    // Talk numbers by button: index 0 belongs to Ans1, so in cell14 the button Ans2 tells talk 29.
    std::array<int, 3> answers;
};

const Cell cell14{14, "bg14move", "bg14", "toBg09", 9, 27, 31, "Question1-1", {28, 29, 30}};
const Cell cell15{15, "bg15move", "bg15", "toBg10", 10, 32, 36, "Question1-2", {33, 34, 35}};
// The answers here do not follow the opening in one run: 39 and 40 are a scare's talks and 41 is
// the game over talk. That is why talk numbers are listed and not counted up from the opening.
const Cell cell16{16, "bg16move", "bg16", "toBg11", 11, 37, 45, "Question1-3", {38, 43, 44}};

// Chapter 5 played from the title's start button after chapter 4 was cleared.
class Chapter5Test : public ChapterTest<scenes::Stg5, 5> {
protected:
    // The opening read; scares are left out unless a test asks for one.
    void reachChapterFive() {
        enterChapter();
        readTalk(26);
        // The stage comes up with a rate of 20, so the zero has to be written after the chapter
        // has been entered.
        stage()->odokasiRate = 0;
    }

    std::string panelOf(const Cell& cell) { return std::string(cell.panel) + "(Clone)"; }
    bool panelOpen(const Cell& cell) { return exists(panelOf(cell)); }
    // Collects the buttons in rising order, so the result compares directly with a sorted list
    // whatever order the answers were given in.
    std::vector<int> answersOffered(const Cell& cell) {
        std::vector<int> offered;
        for (int answer = 1; answer <= 3; ++answer) {
            if (shown(panelOf(cell) + "/Ans" + std::to_string(answer))) offered.push_back(answer);
        }
        return offered;
    }

    // A failed ASSERT inside a helper returns from that helper only; the test calling it runs on,
    // so the first failure reported is the one to read.
    void enterCell(const Cell& cell) {
        tap(cell.move);
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(cell.view); }, 4.0));
    }
    void openInterview(const Cell& cell) {
        tap(cell.hotspot);
        // The panel is looked for only after the opening talk has been read through, since the
        // talk comes before the questions.
        readTalk(cell.opening);
        ASSERT_TRUE(panelOpen(cell));
    }
    void answer(const Cell& cell, int which) {
        tap(panelOf(cell) + "/Ans" + std::to_string(which));
        // Buttons count from 1 and the array from 0, hence the step down by one.
        readTalk(cell.answers[static_cast<std::size_t>(which - 1)]);
    }
    // The whole interview, its answers in `order`; the panel shrinks from three to one.
    void interview(const Cell& cell, const std::array<int, 3>& order) {
        // The order must hold 1, 2 and 3 once each. With {2, 1, 3} the panel has to offer {1, 2,
        // 3}, then {1, 3}, then {3}.
        enterCell(cell);
        openInterview(cell);
        std::vector<int> left{1, 2, 3};
        for (int which : order) {
            ASSERT_EQ(answersOffered(cell), left) << cell.panel;
            std::erase(left, which);
            answer(cell, which);
        }
        driver().advance(0.5);
        EXPECT_FALSE(panelOpen(cell)) << "the last answer closes the interview";
        // Set means the interview is over but no corridor view has recorded it yet.
        EXPECT_TRUE(chapter().stageFlg[10]);
    }
    void leaveCell(const Cell& cell) {
        // Building the corridor view does the recording, so the flag must be down on arrival.
        walkThrough(cell.exit, cell.corridor);
        EXPECT_FALSE(chapter().stageFlg[10]) << "recorded by view " << cell.corridor;
    }
};

TEST_F(Chapter5Test, CardLeadsIntoTheOpeningTalkInTheCell) {
    enterChapter();
    at(2.1);
    EXPECT_EQ(manager().chapterTitleSprite->spriteName, "stagetitle05");
    EXPECT_EQ(stage()->viewNum, 1);
    // This test enters without reachChapterFive, so the stage's own rate is still there to be
    // seen.
    EXPECT_EQ(stage()->odokasiRate, 20);
    at(7.1);
    EXPECT_EQ(talkNum(), 26);
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_TRUE(audio().isPlaySound("bgm_main"));
    EXPECT_EQ(engine().find("moufu")->getComponent<engine::Sprite>()->spriteName, "bg01_moufu_2");
}

// Each cell's answers in another order; each corridor records its own interview,
// and her cell closes the night.
TEST_F(Chapter5Test, ThreeInterviewsInAnyOrderOfAnswersEndInTheResult) {
    reachChapterFive();
    walkToTheCorridor();
    interview(cell14, {2, 1, 3});
    leaveCell(cell14);
    EXPECT_TRUE(chapter().question1Done);
    // Talk 27 brings bgm_chara1 in the talk table, so hearing the main theme here shows that it
    // came back after the cell.
    EXPECT_TRUE(audio().isPlaySound("bgm_main"));
    moveBy("FooterBtnB", 10);
    interview(cell15, {3, 2, 1});
    leaveCell(cell15);
    EXPECT_TRUE(chapter().question2Done);
    moveBy("FooterBtnB", 11);
    interview(cell16, {1, 3, 2});
    leaveCell(cell16);
    EXPECT_TRUE(chapter().question3Done);

    // The way home from view 11 runs 10, 9, 8, 7, 4, 2 and then 1, one neighbouring view at a
    // time.
    moveBy("FooterBtnA", 10);
    moveBy("FooterBtnA", 9);
    moveBy("FooterBtnA", 8);
    walkThrough("toBg07", 7);
    moveBy("FooterBtnA", 4);
    walkThrough("toBg02", 2);
    // Three recorded interviews do not yet count as a cleared chapter; the stored number changes
    // only by the time the Result scene is up.
    EXPECT_EQ(driver().prefText("ClearStgNum"), "4");
    tap("UI/FooterBtns/FooterBtnA");
    // Waiting stops as soon as the view number turns to 1, so the 1.5 s of silence below is
    // measured from the view change and not from the tap.
    ASSERT_TRUE(driver().advanceUntil([&] { return stage()->viewNum == 1; }, 2.0));
    EXPECT_FALSE(waitForTalk(46, 1.5)) << "the closing talk comes 2 s after the view";
    readTalk(46);
    ASSERT_TRUE(waitForScene("Result", 8.0));
    EXPECT_EQ(driver().prefText("ClearStgNum"), "5");
}

// The panel holds the player in the cell: the way out, the footer and the cell
// itself lie under its blocker.
TEST_F(Chapter5Test, RoomBehindAnOpenPanelTakesNoTap) {
    reachChapterFive();
    walkToTheCorridor();
    enterCell(cell14);
    openInterview(cell14);
    const auto topAt = [&](const char* name, float inset) {
        const engine::Rect rect = *engine::colliderRect(*engine().find(name)->getComponent<engine::BoxCollider>());
        // The probe lies inset units inside the collider's upper left corner; y grows upwards, so
        // going down means subtracting.
        const engine::GameObject* hit = engine::topColliderAt(engine(), {rect.left + inset, rect.top - inset});
        return hit ? hit->name() : std::string("nothing");
    };
    EXPECT_EQ(topAt("toBg09", 10), "QuestionBack");
    EXPECT_EQ(topAt("bg14", 10), "QuestionBack") << "the cell's edge, clear of the answers";
    ASSERT_EQ(driver().tap("toBg09"), "");
    // Long enough for a move to show itself, had the tap on the covered exit started one.
    driver().advance(2.0);
    EXPECT_EQ(stage()->viewNum, 14);
    EXPECT_FALSE(talkShown());
    EXPECT_EQ(answersOffered(cell14), (std::vector<int>{1, 2, 3}));
    answer(cell14, 1);
    EXPECT_EQ(answersOffered(cell14), (std::vector<int>{2, 3}));
}

TEST_F(Chapter5Test, CellAfterItsInterviewPlaysOnlyItsRepeatTalk) {
    reachChapterFive();
    walkToTheCorridor();
    interview(cell14, {1, 2, 3});
    // Leaving lets corridor view 9 record the interview, so the visits below test the recorded
    // state and not the pending flag.
    leaveCell(cell14);
    enterCell(cell14);
    tap("bg14");
    readTalk(31);
    driver().advance(1.0);
    EXPECT_FALSE(panelOpen(cell14));
    // A second tap shows that hearing the repeat talk does not bring the questions back either.
    tap("bg14");
    readTalk(31);
    EXPECT_FALSE(panelOpen(cell14));
}

// Only an answer the open panel still offers is told; anything else leaves the panel as it is.
TEST_F(Chapter5Test, AnswerThePanelDoesNotOfferStartsNothing) {
    reachChapterFive();
    walkToTheCorridor();
    enterCell(cell14);
    openInterview(cell14);
    answer(cell14, 1);
    // 28 is the talk of the answer just heard, 33 belongs to cell15 and 31 is this cell's repeat
    // talk; x and the empty text are not numbers at all.
    for (const char* stray : {"28", "33", "31", "0", "4", "x", ""}) {
        engine::send(sceneManager(), "clickAns", engine::Args{stray});
        driver().advance(2.0);
        EXPECT_FALSE(talkShown()) << stray;
        EXPECT_EQ(answersOffered(cell14), (std::vector<int>{2, 3})) << stray;
        // A guard left up would block the touches that follow, even with the panel unchanged.
        EXPECT_FALSE(shown("TouchGuard")) << stray;
    }
    // Answer 2 is still on offer, yet this message must neither tell its talk nor close the panel.
    engine::send(sceneManager(), "anserQuesion", engine::Args{"2"});
    driver().advance(2.0);
    EXPECT_FALSE(talkShown());
    EXPECT_TRUE(panelOpen(cell14));
}

TEST_F(Chapter5Test, OpeningAPanelAgainReplacesTheOneStillOpen) {
    reachChapterFive();
    walkToTheCorridor();
    enterCell(cell14);
    openInterview(cell14);
    chapter().setQuiestion("Question1-1");
    // The frame gives the replaced panel time to go before the lookup by name.
    driver().stepFrame();
    engine::GameObject* panel = engine().find(panelOf(cell14));
    EXPECT_EQ(chapter().questionObj.get(), panel);
    // Both panels would share one name, so a lookup cannot tell one from two. Destroying the one
    // found makes a leftover show up in the last check.
    engine().destroy(panel);
    driver().stepFrame();
    EXPECT_FALSE(exists(panelOf(cell14))) << "the first panel went when the second came";
}

// Whichever cell the interview was held at, the corridor view built first keeps
// it by its own number; view 9 also forgets a first answer heard.
TEST_F(Chapter5Test, CorridorViewBuiltFirstRecordsTheInterviewByItsOwnNumber) {
    reachChapterFive();
    struct Case {
        int view;
        // A pointer to member lets each row name the flag its view must set.
        bool scenes::Stg5::*done;
    };
    const Case cases[] = {{9, &scenes::Stg5::question1Done},
                          {10, &scenes::Stg5::question2Done},
                          {11, &scenes::Stg5::question3Done}};
    for (const Case& c : cases) {
        chapter().question1Done = chapter().question2Done = chapter().question3Done = false;
        // Both flags are raised again for each row, because the build under test is expected to
        // lower them.
        chapter().stageFlg[7] = true;
        chapter().stageFlg[10] = true;
        chapter().viewNum = c.view;
        chapter().setObjBg();
        EXPECT_TRUE(chapter().*c.done) << "view " << c.view;
        // The bools add up as integers, so a sum of 1 means that exactly one interview was
        // recorded.
        EXPECT_EQ(chapter().question1Done + chapter().question2Done + chapter().question3Done, 1);
        EXPECT_FALSE(chapter().stageFlg[10]);
        EXPECT_EQ(chapter().stageFlg[7], c.view != 9) << "view " << c.view;
        // Flag 10 is down by now, so the same view built twice leaves the sum at 1.
        chapter().setObjBg();
        EXPECT_EQ(chapter().question1Done + chapter().question2Done + chapter().question3Done, 1)
            << "a view built again records nothing more";
    }
}

TEST_F(Chapter5Test, ClosingTalkWaitsForAllThreeInterviews) {
    reachChapterFive();
    chapter().question1Done = chapter().question2Done = true;
    moveBy("FooterBtnA", 2);
    moveBy("FooterBtnA", 1);
    // The closing talk comes 2 s after the view, so 2.5 s of silence shows that two interviews are
    // not enough.
    driver().advance(2.5);
    EXPECT_FALSE(talkShown());
    chapter().question3Done = true;
    // View 1 has to be left and entered anew, as the talk is tied to arriving there.
    moveBy("FooterBtnA", 2);
    tap("UI/FooterBtns/FooterBtnA");
    ASSERT_TRUE(waitForTalk(46, 3.0));
}

TEST_F(Chapter5Test, LidsToggleTheThirdIsRustedAndTheViewShutsThem) {
    reachChapterFive();
    walkToTheCorridor();
    moveBy("FooterBtnA", 8);
    moveBy("FooterBtnA", 13);
    tap("bg13futa1");
    EXPECT_TRUE(audio().isPlaySound("futa"));
    EXPECT_TRUE(chapter().stageFlg[11]);
    tap("bg13futa2");
    EXPECT_TRUE(chapter().stageFlg[12]);
    tap("bg13futa3");
    readTalk(49);
    // Going out to view 8 and back builds view 13 again, which is what shuts the lids.
    moveBy("FooterBtnB", 8);
    moveBy("FooterBtnA", 13);
    EXPECT_FALSE(chapter().stageFlg[11]);
    EXPECT_FALSE(chapter().stageFlg[12]);
}

TEST_F(Chapter5Test, LairSendsHerBackToViewThree) {
    reachChapterFive();
    moveBy("FooterBtnA", 2);
    walkThrough("toBg04", 4);
    moveBy("FooterBtnA", 3);
    // A plain tap is used because she does not stay in view 5: talk 11 comes and she ends in view
    // 3.
    tap("toBg05");
    readTalk(11);
    ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(3); }, 3.0));
}

TEST_F(Chapter5Test, ScareTalksAndTheGameOverTalk) {
    reachChapterFive();
    // With the rate at zero no scare comes by chance, so its routine is started by hand.
    chapter().startRoutine(chapter().scOdokasiGimikStart());
    readTalk(39);
    readTalk(40);
    // The scare must have let go of the touch guard before the gauge is filled, or the two
    // sequences would overlap.
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 8.0));
    chapter().chkPower(1.0f);
    readTalk(41);
    EXPECT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 1.0));
}

TEST_F(Chapter5Test, ArchivePieceTwoHidesInViewEightUntilKept) {
    prefs().setInt("EDKaihouShow", 1);
    prefs().setString("ArchiveItem", "000000");
    reachChapterFive();
    walkToTheCorridor();
    moveBy("FooterBtnA", 8);
    EXPECT_TRUE(shown("kakusiItem"));
    // Each place in the text stands for one piece; the 1 in second place marks piece two as kept.
    prefs().setString("ArchiveItem", "010000");
    // View 8 must be built again before the changed setting can show.
    moveBy("FooterBtnB", 9);
    moveBy("FooterBtnA", 8);
    EXPECT_FALSE(shown("Bg08(Clone)/kakusiItem"));
}

TEST_F(Chapter5Test, RestOnViewTwoEmptiesTheGauge) {
    reachChapterFive();
    moveBy("FooterBtnA", 2);
    // Starting half full makes the emptying visible; a gauge already at zero would pass without
    // any rest.
    manager().powerGaugeSprite->setFillAmount(0.5f);
    tap("UI/RestBtn");
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard") && !exists("MessagePanel(Clone)"); }, 12.0));
    EXPECT_FLOAT_EQ(manager().powerGaugeSprite->fillAmount(), 0.0f);
}

}  // namespace
