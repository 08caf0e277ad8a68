/*
 * Plays chapter 6 leg by leg, from the title to the Result scene, and checks the items, views and
 * talks on the way. The fixture's helpers are legs of one route and rely on their order: wick and
 * water, wet wick, guard, key, cells, key returned, saw, groove. Each leg starts in the view where
 * the one before it stopped, so leaving one out breaks the taps after it. Items act as the gates:
 * item17 opens the way to view 4, item15 the cells and item4 the groove. Tests about a later step
 * run the needed legs first, or set a flag or send a message to get there directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/script/Send.h"
#include "scenes/chapters/Stg6.h"
#include "tests/scenes/ChapterTest.h"

namespace {

// Chapter 6 played from the title's start button after chapter 5 was cleared.
class Chapter6Test : public ChapterTest<scenes::Stg6, 6> {
protected:
    // The returns from the cells are brought by a talk and not by a move, so those places wait the
    // same 0.3 s by hand.
    Chapter6Test() { pauseAfterMove = 0.3; }

    // Unlike the chapter 5 fixture, this leaves odokasiRate as the stage sets it.
    void reachChapterSix() {
        enterChapter();
        readTalk(29);
    }

    // Exits here bring no talk on arrival; the room itself is waited for.
    void passThrough(const std::string& exit, int view) {
        tap(exit);
        arrive(view);
    }

    // The wick from view 1 and the water from view 2, combined in view 2.
    void takeWickAndWater() {
        // Needs view 1 and ends in view 2 with item16 and item14 held, in that order.
        tap("sin");
        readTalk(30);
        moveBy("FooterBtnA", 2);
        tap("water");
        readTalk(31);
    }
    void makeWetWick() {
        // Item 14 is opened close up and item 16 selected beside it; the close-up's button then
        // joins them. Both disappear and item17 takes their place.
        closeUp(14);
        select(16);
        tap(closeUpOf(14) + "/Gousei");
        readTalk(34);
    }
    // Through the passage to the foot of the stairs, where the guard goes up.
    void passTheGuard() {
        passThrough("toBg04", 4);
        // Tapped directly, since arriving in view 3 for the first time starts talk 36, which is
        // read next.
        tap("UI/FooterBtns/FooterBtnA");
        readTalk(36);
        readTalk(37);
    }
    void takeTheKey() {
        passThrough("toBg05", 5);
        tap("buki");
        // Three talks come in a row: 38 at the rack, 39 for the key itself and 40 as its
        // follow-up. All must be read before she can move on.
        readTalk(38);
        readTalk(39);
        readTalk(40);
    }
    // Starts in the lair, view 5, and goes by 3, 7 and 8 to the first corridor view, 9.
    void downToTheCorridor() {
        passThrough("toBg03", 3);
        moveBy("FooterBtnA", 7);
        passThrough("toBg08", 8);
        moveBy("FooterBtnB", 9);
    }
    void openCell(const char* way, int cell, int talk, int corridor) {
        tap(way);
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(cell); }, 4.0));
        // The key has to be selected before the cell is tapped, or the cell only tells its locked
        // talk. It stays in her hands, so the next cell can use it again.
        select(15);
        tap("bg" + std::to_string(cell));
        readTalk(talk);
        // No exit is tapped here: the end of the cell's talk brings her back to the corridor.
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(corridor); }, 4.0)) << "back to " << corridor;
        driver().advance(0.3);
    }
    // Starts in view 9 and ends in view 11, which is where backToTheLair begins.
    void openAllCells() {
        openCell("bg14move", 14, 44, 9);
        moveBy("FooterBtnB", 10);
        openCell("bg15move", 15, 46, 10);
        moveBy("FooterBtnB", 11);
        openCell("bg16move", 16, 48, 11);
    }
    void backToTheLair() {
        moveBy("FooterBtnA", 10);
        moveBy("FooterBtnA", 9);
        moveBy("FooterBtnA", 8);
        passThrough("toBg07", 7);
        moveBy("FooterBtnB", 3);
        passThrough("toBg05", 5);
    }
    // The cells opened with the key and the key hung back on its nail.
    void openTheCellsAndReturnTheKey() {
        downToTheCorridor();
        openAllCells();
        backToTheLair();
        // The rack takes the key back only when it is selected and all three cells have been
        // opened.
        select(15);
        tap("buki");
        readTalk(50);
    }
    // Ends in view 5 after talk 50, the starting point for homeForTheSaw.
    void reachTheKeyReturned() {
        reachChapterSix();
        takeWickAndWater();
        makeWetWick();
        passTheGuard();
        takeTheKey();
        openTheCellsAndReturnTheKey();
    }
    // Goes from the lair by 3, 4 and 2 to view 1, where the tap brings item4 with its talk 51 and
    // the follow-up 52.
    void homeForTheSaw() {
        passThrough("toBg03", 3);
        moveBy("FooterBtnB", 4);
        passThrough("toBg02", 2);
        moveBy("FooterBtnA", 1);
        tap("benki");
        readTalk(51);
        readTalk(52);
    }
    // Starts in view 1, where the saw was found, and ends in view 13.
    void toTheGroove() {
        moveBy("FooterBtnA", 2);
        passThrough("toBg04", 4);
        moveBy("FooterBtnB", 7);
        passThrough("toBg08", 8);
        moveBy("FooterBtnA", 13);
    }
};

TEST_F(Chapter6Test, CardLeadsIntoTheOpeningTalkWithNoRestAndNoScares) {
    enterChapter();
    at(2.1);
    EXPECT_EQ(manager().chapterTitleSprite->spriteName, "stagetitle06");
    EXPECT_EQ(stage()->viewNum, 1);
    at(7.1);
    EXPECT_EQ(talkNum(), 29);
    EXPECT_TRUE(shown("sin"));
    EXPECT_EQ(stage()->odokasiRate, 20);
}

TEST_F(Chapter6Test, WholeWalkthroughEndsInTheResult) {
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    // One entry only: joining the wick and the water used up both.
    EXPECT_EQ(items(), (Items{"item17"}));
    EXPECT_TRUE(shown("toBg04")) << "made in view 2, the way opens at once";
    passTheGuard();
    takeTheKey();
    openTheCellsAndReturnTheKey();
    EXPECT_FALSE(holds("item15"));
    EXPECT_TRUE(shown("Bg05(Clone)/buki/key")) << "back on its nail";
    homeForTheSaw();
    EXPECT_TRUE(holds("item4"));
    toTheGroove();
    // The first tap merely uncovers the groove. The saw is selected after it, because uncovering
    // ends a selection and the cut would then need a new one.
    tap("mizo");
    select(4);
    tap("mizo");
    readTalk(54);
    // Looked at between talks 54 and 55, while the groove is still uncovered; a later build of the
    // view shows it covered again.
    EXPECT_TRUE(shown("mizo/mizodansen"));
    readTalk(55);
    EXPECT_TRUE(items().empty()) << "the saw and the wick are gone";

    // The cut is what makes the iron door in view 6 tell talk 56, so this detour comes after the
    // groove and before going home.
    moveBy("FooterBtnB", 8);
    passThrough("toBg07", 7);
    moveBy("FooterBtnB", 3);
    passThrough("toBg06", 6);
    tap("Bg06tobira");
    readTalk(56);
    passThrough("toBg03", 3);
    moveBy("FooterBtnB", 4);
    passThrough("toBg02", 2);
    tap("UI/FooterBtns/FooterBtnA");
    EXPECT_FALSE(waitForTalk(57, 1.8)) << "the closing talk waits 2 s";
    // 1.8 s of silence and then at most 0.5 s more place the talk's start between 1.8 and 2.3 s
    // after the tap.
    ASSERT_TRUE(waitForTalk(57, 0.5));
    EXPECT_FALSE(stage()->isOdokasi);
    // The old number must still stand while the closing talk is up; 6 is found once the Result
    // scene has come.
    EXPECT_EQ(prefs().getInt("ClearStgNum"), 5);
    readTalk(57);
    ASSERT_TRUE(waitForScene("Result", 8.0));
    EXPECT_EQ(driver().prefText("ClearStgNum"), "6");
}

TEST_F(Chapter6Test, GuardGoesUpAndOpensTheWaysOnce) {
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    passThrough("toBg04", 4);
    tap("UI/FooterBtns/FooterBtnA");
    ASSERT_TRUE(driver().advanceUntil([&] { return stage()->viewNum == 3; }, 1.0));
    EXPECT_TRUE(shown("kansyu"));
    // Both ways stay hidden until the guard has gone and talk 37 has been read.
    EXPECT_FALSE(shown("toBg05"));
    EXPECT_FALSE(shown("toBg06"));
    EXPECT_FALSE(waitForTalk(36, 1.8));
    readTalk(36);
    driver().advance(4.9);
    EXPECT_FALSE(talkShown()) << "the guard takes about 5.5 s to go";
    EXPECT_TRUE(shown("TouchGuard"));
    // 4.9 s of silence and a further 0.6 s at most put the guard's leaving between 4.9 and 5.5 s
    // after talk 36.
    ASSERT_TRUE(waitForTalk(37, 0.6));
    EXPECT_FALSE(shown("TouchGuard"));
    readTalk(37);
    EXPECT_TRUE(shown("toBg05"));
    EXPECT_TRUE(shown("toBg06"));

    // Leaving and returning builds view 3 anew, so the open ways must come from remembered state
    // and not from objects left standing.
    moveBy("FooterBtnB", 4);
    moveBy("FooterBtnA", 3);
    EXPECT_TRUE(shown("toBg05")) << "later visits show the ways open";
    EXPECT_FALSE(shown("kansyu"));
    // Talk 36 needed about 2 s on the first visit, so 2.5 s is enough to see that it does not come
    // again.
    driver().advance(2.5);
    EXPECT_FALSE(talkShown());
}

TEST_F(Chapter6Test, WetWickMadeAwayFromViewTwoOpensTheWayAtTheNextBuild) {
    reachChapterSix();
    takeWickAndWater();
    // Joining the items in view 1 means that view 2 is not there to change; it must pick up item17
    // when it is next built.
    moveBy("FooterBtnA", 1);
    makeWetWick();
    EXPECT_TRUE(chapter().isGetItem[17]);
    moveBy("FooterBtnA", 2);
    EXPECT_TRUE(shown("toBg04"));
    EXPECT_FALSE(shown("water"));
}

// The wick and the water are found once; used up, they are not found again.
TEST_F(Chapter6Test, PickupsAreTakenOnce) {
    reachChapterSix();
    takeWickAndWater();
    EXPECT_FALSE(shown("water"));
    // The water is hidden and cannot be tapped any more, so the message is sent straight to the
    // handler to test its own check.
    engine::send(sceneManager(), "setBgCollider", engine::Args{"water"});
    EXPECT_EQ(items(), (Items{"item16", "item14"}));
    makeWetWick();
    // Neither part is held now, so a check of the items in hand alone would give them out a second
    // time; having been found must be remembered separately.
    engine::send(sceneManager(), "setBgCollider", engine::Args{"water"});
    engine::send(sceneManager(), "ctrlGetItem", engine::Args{"item16"});
    EXPECT_FALSE(talkShown());
    EXPECT_EQ(items(), (Items{"item17"}));
    moveBy("FooterBtnA", 1);
    EXPECT_FALSE(shown("sin"));
}

TEST_F(Chapter6Test, KeyOnItsNailExactlyWhileNotHeldAndItsFollowUpOnce) {
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    passTheGuard();
    passThrough("toBg05", 5);
    EXPECT_TRUE(shown("buki"));
    EXPECT_FALSE(shown("kuwagata1"));
    EXPECT_TRUE(shown("Bg05(Clone)/buki/key"));
    tap("buki");
    readTalk(38);
    EXPECT_FALSE(shown("Bg05(Clone)/buki/key"));
    readTalk(39);
    readTalk(40);
    // Reading the key's talk again from its close-up must not drag the follow-up along.
    closeUp(15);
    readTalk(39);
    driver().advance(0.5);
    EXPECT_FALSE(talkShown()) << "talk 40 follows the key's talk once";
    tap("buki");
    EXPECT_FALSE(talkShown()) << "the rack has nothing more";

    // The nail is drawn anew with the room, which tests the held key against a fresh build and not
    // just against the moment of taking.
    passThrough("toBg03", 3);
    passThrough("toBg05", 5);
    EXPECT_FALSE(shown("Bg05(Clone)/buki/key")) << "held, so not on the nail";
}

TEST_F(Chapter6Test, KeyOnTheRackBeforeAllCellsOnlyEndsTheSelection) {
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    passTheGuard();
    takeTheKey();
    downToTheCorridor();
    // Only one of the three cells is opened, so the key is still needed and the rack must refuse
    // it.
    openCell("bg14move", 14, 44, 9);
    moveBy("FooterBtnA", 8);
    passThrough("toBg07", 7);
    moveBy("FooterBtnB", 3);
    passThrough("toBg05", 5);
    select(15);
    ASSERT_TRUE(manager().bItemSelected);
    tap("buki");
    EXPECT_FALSE(talkShown());
    // The tap uses up the selection although nothing else happens: the key stays held, unused and
    // off the nail.
    EXPECT_FALSE(manager().bItemSelected);
    EXPECT_EQ(stage()->selectItemNum, "");
    EXPECT_TRUE(holds("item15"));
    EXPECT_FALSE(chapter().keyUsed);
    EXPECT_FALSE(shown("Bg05(Clone)/buki/key"));
}

// Each cell's fence swings open on its staged line and shuts again; the
// cell is not gone into twice.
TEST_F(Chapter6Test, CellFenceOpensAndShutsOnItsLinesAndTheCellIsDoneAfter) {
    // lockedTalk is told in the cell without the key selected, doneTalk at its way in the corridor
    // once the cell has been opened.
    struct Cell {
        const char* way;
        int view;
        int talk;
        int opensAt;
        int shutsAt;
        int corridor;
        int doneTalk;
        int lockedTalk;
    };
    const Cell cells[] = {
        {"bg14move", 14, 44, 8, 40, 9, 45, 41},
        {"bg15move", 15, 46, 6, 36, 10, 47, 42},
        {"bg16move", 16, 48, 8, 40, 11, 49, 43},
    };
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    passTheGuard();
    takeTheKey();
    downToTheCorridor();
    for (const Cell& c : cells) {
        // downToTheCorridor already ends in view 9, so only the second and third cells need a step
        // along the corridor.
        if (c.view != 14) moveBy("FooterBtnB", c.corridor);
        tap(c.way);
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(c.view); }, 4.0));
        tap("bg" + std::to_string(c.view));
        readTalk(c.lockedTalk);
        select(15);
        tap("bg" + std::to_string(c.view));
        readUpToLine(c.talk, c.opensAt - 1);
        EXPECT_TRUE(shown("saku")) << c.talk;
        readUpToLine(c.talk, c.opensAt);
        EXPECT_FALSE(shown("saku")) << c.talk;
        readUpToLine(c.talk, c.shutsAt);
        EXPECT_TRUE(shown("saku")) << c.talk;
        readTalk(c.talk);
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(c.corridor); }, 4.0));
        driver().advance(0.3);
        tap(c.way);
        readTalk(c.doneTalk);
        // She hears the talk from the corridor; the view number shows that she was not taken into
        // the cell.
        EXPECT_EQ(stage()->viewNum, c.corridor);
    }
}

TEST_F(Chapter6Test, SawOnTheShutGrooveOpensItAndIsKept) {
    reachTheKeyReturned();
    homeForTheSaw();
    closeUp(4);
    readTalk(51);
    driver().advance(0.5);
    EXPECT_FALSE(talkShown()) << "talk 52 follows the saw's talk once";
    toTheGroove();
    EXPECT_TRUE(shown("mizo/mizofuta"));
    // With the saw selected, the tap on the shut groove still only opens it: no talk, the saw kept
    // and the selection ended.
    select(4);
    tap("mizo");
    EXPECT_FALSE(talkShown());
    EXPECT_FALSE(shown("mizo/mizofuta"));
    EXPECT_TRUE(shown("mizo/mizocode"));
    EXPECT_TRUE(holds("item4"));
    EXPECT_FALSE(manager().bItemSelected);
    // Nothing is selected after the opening, so this tap tells talk 53 and cuts nothing.
    tap("mizo");
    readTalk(53);
    EXPECT_TRUE(holds("item4")) << "the open groove without the saw only tells of the cable";
}

TEST_F(Chapter6Test, RebuiltFurnaceRoomShowsTheGrooveAsLeftAndTheLidsShut) {
    reachTheKeyReturned();
    homeForTheSaw();
    toTheGroove();
    tap("bg13futa1");
    EXPECT_TRUE(chapter().stageFlg[11]);
    tap("mizo");
    moveBy("FooterBtnB", 8);
    moveBy("FooterBtnA", 13);
    // Two kinds of state meet in one build: the lid's flag is reset, while the opened groove is
    // remembered.
    EXPECT_FALSE(chapter().stageFlg[11]);
    EXPECT_FALSE(shown("mizo/mizofuta")) << "the groove stays open";
    EXPECT_TRUE(shown("mizo/mizocode"));
    select(4);
    tap("mizo");
    readTalk(54);
    readTalk(55);
    moveBy("FooterBtnB", 8);
    moveBy("FooterBtnA", 13);
    EXPECT_TRUE(shown("mizo/mizofuta")) << "covered again after the cut";
}

TEST_F(Chapter6Test, IronDoorTalksOnlyAfterTheCutAndOnce) {
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    passTheGuard();
    passThrough("toBg06", 6);
    tap("Bg06tobira");
    readTalk(20);
    // Set by hand to stand in for the whole route through key, cells and saw, since the door looks
    // for the cut alone.
    chapter().isItem4Used = true;
    tap("Bg06tobira");
    readTalk(56);
    // Talk 56 is spent after one hearing, and the door falls back to its ordinary talk 20.
    tap("Bg06tobira");
    readTalk(20);
}

TEST_F(Chapter6Test, FullGaugeAfterAPlainMoveEndsInTheGameOverTalk) {
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    passThrough("toBg04", 4);
    // Just short of full, so that the small share a single move adds is enough to fill the gauge.
    manager().powerGaugeSprite->setFillAmount(0.999f);
    tap("UI/FooterBtns/FooterBtnB");
    ASSERT_TRUE(waitForTalk(59, 1.0));
    EXPECT_FALSE(stage()->isOdokasi);
    readTalk(59);
    EXPECT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 1.0));
}

TEST_F(Chapter6Test, ArchivePieceFourHidesInTheLairUntilKept) {
    prefs().setInt("EDKaihouShow", 1);
    prefs().setString("ArchiveItem", "000000");
    reachChapterSix();
    takeWickAndWater();
    makeWetWick();
    passTheGuard();
    passThrough("toBg05", 5);
    EXPECT_TRUE(shown("kakusiItem"));
    // The 1 in fourth place marks piece four as kept; the room is then left and entered again so
    // that its build reads the new value.
    prefs().setString("ArchiveItem", "000100");
    passThrough("toBg03", 3);
    passThrough("toBg05", 5);
    EXPECT_FALSE(shown("kakusiItem"));
}

}  // namespace
