/*
 * Plays chapter 4 from its opening talk to the Result scene, and checks single rooms, the footer
 * ring, the rest, the scare and the game-over talk on their own. The cell helpers have an order:
 * meetYuko starts in view 9, meetNatsumi needs the way to view 10 that the first cell opens, and
 * meetCattleya the way to view 11 that the second opens. Where a state would take long to play,
 * tests write stageFlg or viewNum themselves and may call the chapter's own methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/script/Send.h"
#include "scenes/chapters/Stg4.h"
#include "tests/scenes/ChapterTest.h"

namespace {

using Targets = std::pair<std::string, std::string>;

// Chapter 4 played from the title's start button after chapter 3 was cleared.
class Chapter4Test : public ChapterTest<scenes::Stg4, 4> {
protected:
    // The opening read; scares are left out unless a test asks for one.
    void reachChapterFour() {
        enterChapter();
        readTalk(26);
        // Set only now, because the chapter comes up with a rate of 10, as the first test checks.
        stage()->odokasiRate = 0;
    }

    // For exits where a talk starts by itself on arrival, such as talk 29 in view 9 after cell 14.
    void walkThroughTo(const std::string& exit, int view, int talk) {
        walkThrough(exit, view);
        readTalk(talk);
    }

    // Where the footer buttons lead now.
    Targets footerTargets() {
        return {footerTarget("FooterBtnA"), footerTarget("FooterBtnB")};
    }
    // Finds the button even while the footer is hidden. Only a button bound to moveView counts as
    // leading somewhere; another method or a missing argument gives an empty text, which matches
    // no view number.
    std::string footerTarget(const char* button) {
        const BtnMng* bound = engine().findIncludingInactive(std::string("UI/FooterBtns/") + button)
                                  ->getComponent<BtnMng>();
        return bound->sMethod == "moveView" && !bound->args.empty() ? bound->args[0] : "";
    }

    void meetYuko() {
        tap("bg14move");
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(14); }, 4.0));
        tap("bg14");
        readTalk(27);
        walkThroughTo("toBg09", 9, 29);
    }
    void meetNatsumi() {
        // View 10 joins the ring only after cell 14, so this helper has to follow meetYuko. It
        // ends in view 10, where meetCattleya starts.
        moveBy("FooterBtnB", 10);
        tap("bg15move");
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(15); }, 4.0));
        tap("bg15");
        readTalk(30);
        walkThroughTo("toBg10", 10, 32);
    }
    void meetCattleya() {
        // A plain tap, as the first build of view 11 starts talk 33 by itself.
        tap("UI/FooterBtns/FooterBtnB");
        readTalk(33);
        tap("bg16move");
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(16); }, 4.0));
        tap("bg16");
        readTalk(34);
        walkThroughTo("toBg11", 11, 36);
    }

    // The picture's name ends in _1 for a shut lid and in _2 for an open one, so "bg13_futa2_2" is
    // lid 2 standing open.
    std::string lidPicture(int lid) {
        const auto* sprite = engine()
                                 .findIncludingInactive("Bg13(Clone)/syoukaykuro/futa" + std::to_string(lid))
                                 ->getComponent<engine::Sprite>();
        return sprite->spriteName;
    }
};

TEST_F(Chapter4Test, CardLeadsIntoTheOpeningTalkInTheCell) {
    enterChapter();
    at(2.1);
    EXPECT_EQ(manager().chapterTitleSprite->spriteName, "stagetitle04");
    EXPECT_EQ(stage()->viewNum, 1);
    EXPECT_EQ(stage()->odokasiRate, 10);
    at(7.1);
    EXPECT_EQ(talkNum(), 26);
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_TRUE(audio().isPlaySound("bgm_main"));
    const auto* blanket = engine().find("moufu")->getComponent<engine::Sprite>();
    // This is the picture that the last talk of chapter 3 puts on the blanket.
    EXPECT_EQ(blanket->spriteName, "bg01_moufu_2");
}

TEST_F(Chapter4Test, ForcedOrderWalkthroughEndsInTheResult) {
    reachChapterFour();
    walkToTheCorridor();
    EXPECT_EQ(footerTargets(), (Targets{"8", "12"})) << "view 10 is out of the ring at first";
    meetYuko();
    // The player is back in view 9, whose second button led to view 12 before and now leads to
    // view 10.
    EXPECT_EQ(footerTargets(), (Targets{"8", "10"}));
    meetNatsumi();
    EXPECT_EQ(footerTargets(), (Targets{"9", "11"}));
    meetCattleya();

    moveBy("FooterBtnA", 10);
    moveBy("FooterBtnA", 9);
    moveBy("FooterBtnA", 8);
    walkThrough("toBg07", 7);
    // With all three cells met, the arrival in view 4 starts the hint, so talk 37 is read before
    // the next exit is taken.
    tap("UI/FooterBtns/FooterBtnA");
    readTalk(37);
    walkThroughTo("toBg02", 2, 38);
    ASSERT_TRUE(waitForScene("Result", 8.0));
    EXPECT_EQ(driver().prefText("ClearStgNum"), "4");
}

// What each footer button leads to, as the cells are met; views 10 and 11 join
// the ring after cells 14 and 15.
TEST_F(Chapter4Test, FooterRingGrowsWithEachCellMet) {
    struct Case {
        int metCells;
        int view;
        Targets targets;
    };
    const Case cases[] = {
        {0, 9, {"8", "12"}},  {0, 12, {"9", "13"}},  {0, 8, {"13", "9"}},   {0, 13, {"12", "8"}},
        {1, 9, {"8", "10"}},  {1, 10, {"9", "12"}},  {1, 12, {"10", "13"}}, {2, 10, {"9", "11"}},
        {2, 12, {"11", "13"}}, {2, 11, {"10", "12"}}, {3, 3, {"7", "4"}},    {3, 4, {"3", "7"}},
        {3, 7, {"4", "3"}},   {3, 1, {"2", "2"}},    {3, 2, {"1", "1"}},
    };
    reachChapterFour();
    for (const Case& c : cases) {
        // Flags 1 to 3 stand for cells 14, 15 and 16. With metCells at 2, flags 1 and 2 are set
        // and flag 3 is cleared, so no case depends on the flags of the one before it.
        for (int cell = 1; cell <= 3; ++cell) chapter().stageFlg[static_cast<std::size_t>(cell)] = cell <= c.metCells;
        chapter().viewNum = c.view;
        chapter().setFooterBtnParamOpt();
        EXPECT_EQ(footerTargets(), c.targets) << c.metCells << " cells met, view " << c.view;
    }
    // The cells and the rooms without footer moves keep what was bound.
    chapter().viewNum = 14;
    chapter().setFooterBtnParamOpt();
    // Both buttons still lead to view 1 because the last case, view 2, bound them so. A case added
    // after it would change what has to be expected here.
    EXPECT_EQ(footerTargets(), (Targets{"1", "1"}));
}

TEST_F(Chapter4Test, CellsPlayTheirFirstTalkOnceThenTheirRepeatWithoutTheButtonSound) {
    reachChapterFour();
    walkToTheCorridor();
    tap("bg14move");
    ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(14); }, 4.0));
    // Stops the sound left over from the way in, so that the check below hears only the tap on the
    // cell.
    audio()._Stop(engine::Args{"button"});
    tap("bg14");
    EXPECT_FALSE(audio().isPlaySound("button"));
    readTalk(27);
    tap("bg14");
    readTalk(28);
    tap("bg14");
    EXPECT_TRUE(waitForTalk(28, 1.0));
}

TEST_F(Chapter4Test, TapsOnTheRoomWhileATalkTypesAreIgnored) {
    reachChapterFour();
    walkToTheCorridor();
    moveBy("FooterBtnA", 8);
    tap("taru");
    ASSERT_TRUE(waitForTalk(1, 0.5));
    // The button sound tells whether the room took a tap: it must stay silent while talk 1 is open
    // and be heard once the talk is read.
    audio()._Stop(engine::Args{"button"});
    ASSERT_EQ(driver().tap("syanderia"), "");
    EXPECT_FALSE(audio().isPlaySound("button"));
    readTalk(1);
    tap("syanderia");
    EXPECT_TRUE(audio().isPlaySound("button"));
    readTalk(4);
}

TEST_F(Chapter4Test, MirrorShowsTheScrewBackAndNoReflection) {
    reachChapterFour();
    tap("kagami");
    ASSERT_TRUE(shown("Zm_kagami(Clone)"));
    EXPECT_TRUE(shown("Zm_kagami(Clone)/biscol/bis"));
    EXPECT_FALSE(shown("Zm_kagami(Clone)/buriki"));
    EXPECT_FALSE(shown("Zm_kagami(Clone)/jibun"));
    tap("Zm_kagami(Clone)/biscol");
    readTalk(18);
}

TEST_F(Chapter4Test, CorridorTalkFollowsTheFirstCellOnceAndOnlyAfterIt) {
    reachChapterFour();
    walkToTheCorridor();
    // Going away and back builds view 9 again, which is when talk 29 would start.
    moveBy("FooterBtnB", 12);
    moveBy("FooterBtnA", 9);
    EXPECT_FALSE(talkShown()) << "no talk before cell 14 was met";
    meetYuko();
    moveBy("FooterBtnA", 8);
    moveBy("FooterBtnB", 9);
    driver().advance(2.5);
    EXPECT_FALSE(talkShown()) << "talk 29 plays once";
}

TEST_F(Chapter4Test, FirstViewElevenBuildPlaysOnlyTheOpeningOfCellSixteen) {
    reachChapterFour();
    walkToTheCorridor();
    meetYuko();
    meetNatsumi();
    // Even with cell 16 met beforehand, talk 36 waits for a later build.
    chapter().stageFlg[3] = true;
    tap("UI/FooterBtns/FooterBtnB");
    // The flag of cell 16 is already set, yet this build gives talk 33 and not 36; the wait below
    // shows that 36 does not follow it either.
    readTalk(33);
    EXPECT_TRUE(shown("toBg16"));
    driver().advance(2.5);
    EXPECT_FALSE(talkShown());

    moveBy("FooterBtnB", 12);
    tap("UI/FooterBtns/FooterBtnA");
    readTalk(36);
    EXPECT_TRUE(shown("toBg16")) << "the way to cell 16 stays open";
    moveBy("FooterBtnB", 12);
    moveBy("FooterBtnA", 11);
    EXPECT_FALSE(talkShown());
    EXPECT_TRUE(shown("toBg16"));
}

TEST_F(Chapter4Test, WayToCellSixteenStaysHiddenUntilCellsFourteenAndFifteen) {
    reachChapterFour();
    walkToTheCorridor();
    meetYuko();
    moveBy("FooterBtnB", 10);
    EXPECT_TRUE(shown("toBg15"));
    // The footer does not lead to view 11 before cell 15 is met, so the view is set and built by
    // hand.
    chapter().viewNum = 11;
    chapter().setObjBg();
    EXPECT_FALSE(shown("toBg16"));
}

TEST_F(Chapter4Test, HintPlaysOnceWithAllCellsAndThenTheCellClosesTheNightOnEveryVisit) {
    reachChapterFour();
    moveBy("FooterBtnA", 2);
    walkThrough("toBg04", 4);
    EXPECT_FALSE(talkShown());
    for (int cell = 1; cell <= 3; ++cell) chapter().stageFlg[static_cast<std::size_t>(cell)] = true;
    // Talk 37 needs a fresh arrival in view 4, so the player goes to view 7 and comes back after
    // the flags are set.
    moveBy("FooterBtnB", 7);
    tap("UI/FooterBtns/FooterBtnA");
    readTalk(37);
    EXPECT_TRUE(chapter().exitHintShown);
    moveBy("FooterBtnB", 7);
    moveBy("FooterBtnA", 4);
    driver().advance(2.5);
    EXPECT_FALSE(talkShown()) << "the hint plays once";
    walkThrough("toBg02", 2);
    ASSERT_TRUE(waitForTalk(38, 3.0));
}

TEST_F(Chapter4Test, LidsToggleOnTheirOwnAndShutWhenTheRoomIsBuiltAgain) {
    reachChapterFour();
    walkToTheCorridor();
    moveBy("FooterBtnA", 8);
    moveBy("FooterBtnA", 13);
    EXPECT_EQ(lidPicture(1), "bg13_futa1_1");
    tap("bg13futa1");
    EXPECT_TRUE(audio().isPlaySound("futa"));
    EXPECT_EQ(lidPicture(1), "bg13_futa1_2");
    EXPECT_EQ(lidPicture(2), "bg13_futa2_1");
    tap("bg13futa2");
    EXPECT_EQ(lidPicture(2), "bg13_futa2_2");
    tap("bg13futa1");
    EXPECT_EQ(lidPicture(1), "bg13_futa1_1");
    EXPECT_EQ(lidPicture(2), "bg13_futa2_2");

    moveBy("FooterBtnB", 8);
    moveBy("FooterBtnA", 13);
    EXPECT_EQ(lidPicture(2), "bg13_futa2_1");
    // The flag has to go back together with the picture. If it stayed set, the next tap would shut
    // the lid and show "bg13_futa2_1" instead.
    EXPECT_FALSE(chapter().stageFlg[12]);
    tap("bg13futa2");
    EXPECT_EQ(lidPicture(2), "bg13_futa2_2") << "a shut lid opens at the first tap";
    tap("bg13futa3");
    readTalk(43);
}

TEST_F(Chapter4Test, RestOnViewTwoLetsTheGuardPassAndEmptiesTheGauge) {
    reachChapterFour();
    moveBy("FooterBtnA", 2);
    ASSERT_TRUE(shown("UI/RestBtn"));
    manager().powerGaugeSprite->setFillAmount(0.5f);
    tap("UI/RestBtn");
    EXPECT_TRUE(audio().isPlaySound("ashi"));
    EXPECT_FALSE(shown("UI/RestBtn"));
    EXPECT_FALSE(shown("UI/FooterBtns"));
    // The guard is in sight 1.1 seconds after the tap and must be gone by 5.1 seconds.
    driver().advance(1.1);
    EXPECT_TRUE(shown("kansyu")) << "the guard walks past";
    driver().advance(4.0);
    EXPECT_FALSE(shown("kansyu"));
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard") && !exists("MessagePanel(Clone)"); }, 6.0));
    EXPECT_FLOAT_EQ(manager().powerGaugeSprite->fillAmount(), 0.0f);
    EXPECT_TRUE(shown("UI/FooterBtns"));
    EXPECT_TRUE(shown("UI/RestBtn")) << "the rest is offered again";
}

// The lair turns her back: no tap gets in between the arrival and the trap
// talk, whose end leads back to view 3.
TEST_F(Chapter4Test, LairBlocksTapsUntilItsTalkAndSendsHerBack) {
    reachChapterFour();
    moveBy("FooterBtnA", 2);
    walkThrough("toBg04", 4);
    moveBy("FooterBtnA", 3);
    tap("toBg05");
    ASSERT_TRUE(driver().advanceUntil([&] { return stage()->viewNum == 5 && exists("Bg05(Clone)"); }, 1.5));
    EXPECT_FALSE(talkShown());
    // Goes frame by frame, because a longer step could jump over a single frame in which the touch
    // guard is down.
    for (int frame = 0; frame < 60 && !talkShown(); ++frame) {
        ASSERT_TRUE(shown("TouchGuard")) << "taps are open before the trap talk";
        driver().stepFrame();
    }
    ASSERT_TRUE(waitForTalk(11, 1.5));
    EXPECT_FALSE(shown("toBg03"));
    readTalk(11);
    ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(3); }, 3.0));
    EXPECT_TRUE(shown("UI/FooterBtns"));
}

// Talk 1 is a barrel here, not the opening: closing the help mid-play must not start it.
TEST_F(Chapter4Test, ClosingTheHelpDuringPlayStartsNoTalk) {
    reachChapterFour();
    engine::send(sceneManager(), "closeHelpPopUp");
    driver().advance(1.5);
    EXPECT_FALSE(talkShown());
}

TEST_F(Chapter4Test, ScareTalksRunIntoTheGaugeJump) {
    reachChapterFour();
    // Started by hand, since reachChapterFour has set the scare rate to 0.
    chapter().startRoutine(chapter().scOdokasiGimikStart());
    readTalk(39);
    readTalk(40);
    ASSERT_TRUE(driver().advanceUntil([&] { return exists("MessagePanel(Clone)"); }, 1.0));
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 6.0));
    // No move was made before the scare, so the gauge starts out empty and 0.3 is the jump alone.
    EXPECT_NEAR(manager().powerGaugeSprite->fillAmount(), 0.3f, 1e-4);
}

TEST_F(Chapter4Test, FullGaugePlaysTheGameOverTalkAndOpensAPopUp) {
    reachChapterFour();
    chapter().chkPower(1.0f);
    readTalk(41);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    // Only the opening of the pop-up is checked; what it goes on to offer is left open, as no seed
    // is set here.
    EXPECT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 1.0));
}

TEST_F(Chapter4Test, ArchivePieceFiveHidesInViewSevenUntilKept) {
    prefs().setInt("EDKaihouShow", 1);
    prefs().setString("ArchiveItem", "000000");
    reachChapterFour();
    moveBy("FooterBtnA", 2);
    walkThrough("toBg04", 4);
    moveBy("FooterBtnB", 7);
    EXPECT_TRUE(shown("toBg08"));
    EXPECT_TRUE(shown("kakusiItem"));

    // The fifth of the six places is now set, which matches piece five. The room is then left and
    // entered again, so that view 7 is built with the new value.
    prefs().setString("ArchiveItem", "000010");
    moveBy("FooterBtnA", 4);
    moveBy("FooterBtnB", 7);
    EXPECT_FALSE(shown("Bg07(Clone)/kakusiItem"));
}

}  // namespace
