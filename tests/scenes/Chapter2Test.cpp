/*
 * Plays chapter 2 as a player would, by tapping, selecting and combining items and reading
 * numbered talks to their end. The helpers build on each other: each plays the story up to a point
 * and leaves the cell ready for the next, so a change in one moves the starting point of many
 * tests. The tests then check items, talks, sounds and flags along the way, both endings of the
 * branch, and taps made at awkward moments. The last test runs play-script commands against the
 * same scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/headless/PlayScript.h"
#include "scenes/chapters/Stg2.h"
#include "tests/scenes/ChapterTest.h"

namespace {

// Chapter 2 played from the title's start button after chapter 1 was cleared.
class Chapter2Test : public ChapterTest<scenes::Stg2, 2> {
protected:
    // Part of the mirror's zoom, so this path can be tapped only while that zoom is open.
    static constexpr const char* screw = "Zm_kagami(Clone)/biscol";
    static constexpr const char* barsZoom = "event_tetugoushi_3(Clone)";
    static constexpr const char* branchButton = "UI/RestBtn";

    void reachChapterTwo() {
        enterChapter();
        readTalk(1);
    }

    void useInCloseUp(int item) {
        closeUp(item);
        tap(closeUpOf(item) + "/Use");
    }
    // The first item's close-up stays open while the second is selected, and its own button then
    // joins the two. Either item may come first: 3 with 5 and 5 with 3 both give item4.
    void combine(int closeUpItem, int selectedItem) {
        closeUp(closeUpItem);
        select(selectedItem);
        tap(closeUpOf(closeUpItem) + "/Gousei");
    }

    // Locket, memo, hairpin: item9 in hand, the cell as it was.
    void prepareHairpin() {
        // Using the locket gives the memo, and using the memo leads to the mirror, where the
        // reflection begins the talks that end with the hairpin. The zoom is closed at the end so
        // that the bars can be tapped next.
        reachChapterTwo();
        useInCloseUp(8);
        readTalk(4);
        readTalk(6);
        useInCloseUp(6);
        readTalk(7);
        openMirror();
        tap("Zm_kagami(Clone)/jibun");
        readTalk(9);
        readTalk(10);
        readTalk(11);
        closeZoom();
    }

    // The hairpin worn down on the bars, twice.
    void wearHairpin() {
        prepareHairpin();
        // Each use needs a new selection. The first leaves the hairpin in the box with talk 12,
        // the second uses it up with talk 13.
        for (int talk : {12, 13}) {
            select(9);
            tap("tetugousi");
            readTalk(talk);
        }
    }

    // The hairpin worn down on the bars and the screw turned out: the saw made.
    void makeSaw() {
        wearHairpin();
        openMirror();
        // This first tap only opens talk 14 and does not count as a turn; the five turns come
        // after it.
        tap(screw);
        readTalk(14);
        turnScrew(5);
        readTalk(15);
        readTalk(16);
        // The screw and the plate make the saw. The plate is used up, while the screw stays in the
        // box and can be put back later.
        combine(1, 2);
        readTalk(17);
        closeZoom();
    }

    // A turn blocks taps for one second. Waiting 1.1 lets each one finish; with a shorter wait the
    // next tap would meet the guard and the count would fall short.
    void turnScrew(int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            tap(screw);
            driver().advance(1.1);
        }
    }

    // The saw tried on the bars: the branch button offered, the oiled saw made.
    void reachBranch() {
        makeSaw();
        // Trying the unoiled saw on the bars is what brings up the branch button.
        select(3);
        tap("tetugousi");
        readTalk(19);
        ASSERT_TRUE(shown(branchButton));
        // The tray is two views further on. It gives item5, which turns the saw, item3, into the
        // oiled one, item4.
        moveBy("FooterBtnA", 2);
        tap("gokan");
        readTalk(22);
        readTalk(23);
        combine(3, 5);
        readTalk(24);
        // One more step completes the round, back to the view with the bars and the toilet.
        moveBy("FooterBtnA", 1);
    }

    // One of the two preparations for the branch. The saw leaves the box here and has to be
    // fetched again later.
    void hideSawInToilet() {
        select(4);
        tap("benki");
        readTalk(25);
    }
    void putScrewBack() {
        // The other preparation. Closing the zoom at the end matters, because the branch button is
        // hidden while it is open.
        openMirror();
        select(1);
        tap(screw);
        readTalk(26);
        closeZoom();
    }
};

TEST_F(Chapter2Test, CardEndsWithTheLocketInTheBoxAndTheFirstTalk) {
    enterChapter();
    // At 2.1 s the chapter card is up and the box still empty; by 7.1 the card is over, the locket
    // is in the box and talk 1 has begun.
    at(2.1);
    EXPECT_EQ(manager().chapterTitleSprite->spriteName, "stagetitle02");
    EXPECT_EQ(stage()->viewNum, 1);
    EXPECT_FALSE(exists(iconOf(8))) << "the box is drawn at the card's end";
    at(7.1);
    EXPECT_EQ(talkNum(), 1);
    EXPECT_TRUE(shown(iconOf(8)));
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_TRUE(audio().isPlaySound("bgm_main"));
}

TEST_F(Chapter2Test, ShortestWalkthroughClearsTheChapter) {
    reachBranch();
    // The locket, the screw and the oiled saw, in the order in which they came into the box.
    EXPECT_EQ(items(), (Items{"item8", "item1", "item4"}));
    hideSawInToilet();
    putScrewBack();
    EXPECT_TRUE(shown(branchButton)) << "closing the zoom offers the branch again";

    // With both preparations made the round finds nothing, so talk 27 follows instead of talk 20,
    // which leads to the game over.
    tap(branchButton);
    EXPECT_TRUE(audio().isPlaySound("tobira"));
    EXPECT_FALSE(shown(branchButton));
    readTalk(27);
    EXPECT_TRUE(stage()->isYarisugosu);

    // The first tap takes the saw back out. It must then be used on the bars and after that on the
    // toilet; the other order is refused.
    tap("benki");
    readTalk(24);
    select(4);
    tap("tetugousi");
    readTalk(28);
    select(4);
    tap("benki");
    readTalk(29);
    EXPECT_EQ(items(), (Items{"item8"}));

    // Only after both uses do the bars open their own zoom.
    tap("tetugousi");
    ASSERT_TRUE(shown(barsZoom));
    tap(barsZoom);
    readTalk(30);
    // Each shake blocks taps and hides the way out of the zoom, so it is given a full second
    // before the next. The fifth brings the bars down.
    for (int shake = 1; shake <= 5; ++shake) {
        tap(barsZoom);
        EXPECT_TRUE(shown("TouchGuard")) << "shake " << shake;
        EXPECT_FALSE(shown("UI/BgZoomBackBtn")) << "shake " << shake;
        driver().advance(1.0);
    }
    EXPECT_FALSE(shown(std::string(barsZoom) + "/BarSet"));
    readTalk(31);
    ASSERT_TRUE(waitForScene("Result", 8.0));
    // The store held 1 on arrival; reaching the result screen raises it to 2.
    EXPECT_EQ(driver().prefText("ClearStgNum"), "2");
}

TEST_F(Chapter2Test, LocketAndMemoGiveTheirItemsOnce) {
    reachChapterTwo();
    useInCloseUp(8);
    EXPECT_FALSE(exists(closeUpOf(8)));
    readTalk(4);
    // Talk 4 passes straight into talk 6, by which time the memo is already in the box.
    ASSERT_EQ(talkNum(), 6);
    EXPECT_TRUE(exists("ev02_locket(Clone)")) << "the locket's still stays into talk 6";
    EXPECT_EQ(items(), (Items{"item8", "item6"}));
    readTalk(6);

    // The locket is empty now: its use only ends the selection.
    useInCloseUp(8);
    // A second use neither closes the close-up nor starts talk 4 again, so no second memo can be
    // had.
    EXPECT_TRUE(exists(closeUpOf(8)));
    EXPECT_NE(talkNum(), 4);
    EXPECT_EQ(items(), (Items{"item8", "item6"}));
    tap(closeUpOf(8) + "/Batu");

    useInCloseUp(6);
    readUpToLine(7, 1);
    EXPECT_EQ(items(), (Items{"item8", "item7"}));
    EXPECT_TRUE(shown(iconOf(7)));
    readTalk(7);
    EXPECT_EQ(items(), (Items{"item8"}));
    EXPECT_TRUE(stage()->isGetItem[7]);
}

TEST_F(Chapter2Test, BarsTakeTheHairpinTwiceThenSpeakForThemselves) {
    prepareHairpin();
    select(9);
    tap("tetugousi");
    readTalk(12);
    EXPECT_TRUE(shown(iconOf(9)));
    select(9);
    tap("tetugousi");
    EXPECT_TRUE(audio().isPlaySound("wire"));
    EXPECT_EQ(items(), (Items{"item8"}));
    readUpToLine(13, 1);
    EXPECT_FALSE(audio().isPlaySound("wire"));
    readTalk(13);
    // With the hairpin used up and nothing selected, the bars have a talk of their own.
    tap("tetugousi");
    readTalk(37);
}

TEST_F(Chapter2Test, BarsLeadToTheHairpinThroughTheFade) {
    reachChapterTwo();
    useInCloseUp(8);
    readTalk(4);
    readTalk(6);
    useInCloseUp(6);
    readTalk(7);
    // The other way to the hairpin: tapping the bars instead of the reflection goes through talk 8
    // first and gives the same item9.
    tap("tetugousi");
    readTalk(8);
    readTalk(9);
    readTalk(10);
    EXPECT_EQ(items(), (Items{"item8", "item9"}));
}

TEST_F(Chapter2Test, ScrewTurnsBlockTapsAndTheFifthFreesItWithThePlate) {
    wearHairpin();
    openMirror();
    tap(screw);
    readTalk(14);
    // Four turns are waited out in full so that the fifth can be watched while it runs.
    turnScrew(4);
    tap(screw);
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(0.5);
    EXPECT_TRUE(shown("TouchGuard")) << "a turn lasts a second";
    // The count goes up when a turn starts, not when it ends, so it is already 5 at half a second.
    EXPECT_EQ(chapter().screwTurnCount, 5);
    ASSERT_TRUE(waitForTalk(15, 1.0));
    EXPECT_FALSE(shown("TouchGuard"));
    readTalk(15);
    readTalk(16);
    EXPECT_FALSE(shown("Zm_kagami(Clone)/buriki"));
    EXPECT_FALSE(shown("Zm_kagami(Clone)/biscol/bis"));
    EXPECT_TRUE(shown(screw)) << "the hole stays tappable";

    tap(screw);
    EXPECT_EQ(chapter().screwTurnCount, 5) << "nothing left to turn";
    EXPECT_FALSE(shown("TouchGuard"));

    // Opened again, the mirror shows neither plate nor screw.
    closeZoom();
    openMirror();
    EXPECT_FALSE(shown("Zm_kagami(Clone)/buriki"));
    EXPECT_FALSE(shown("Zm_kagami(Clone)/biscol/bis"));
}

TEST_F(Chapter2Test, SawKeepsTheScrewAndOiledSawOpensInItsCloseUp) {
    makeSaw();
    EXPECT_EQ(items(), (Items{"item8", "item1", "item3"}));
    EXPECT_TRUE(stage()->isGetItem[3]);
    closeUp(3);
    // The talk has opened inside the close-up, and the stage does not count it as an ordinary
    // running talk.
    EXPECT_EQ(talkNum(), 18);
    EXPECT_FALSE(stage()->isTalking);
    readTalk(18);

    select(3);
    tap("tetugousi");
    readTalk(19);
    moveBy("FooterBtnA", 2);
    EXPECT_TRUE(shown("gokan/item5"));
    tap("gokan");
    EXPECT_FALSE(shown("gokan/item5")) << "the margarine leaves the tray";
    readTalk(22);
    readTalk(23);
    // The tray gives its item once; a second tap gets talk 38 instead.
    tap("gokan");
    readTalk(38);

    // The items are joined in the opposite order to reachBranch(). The close-up of the result
    // opens by itself and the selection ends.
    combine(5, 3);
    EXPECT_EQ(items(), (Items{"item8", "item1", "item4"}));
    EXPECT_TRUE(shown(closeUpOf(4)));
    EXPECT_EQ(talkNum(), 24);
    EXPECT_FALSE(manager().bItemSelected);
}

TEST_F(Chapter2Test, BranchButtonComesBackWithTheViewsAndTheZoom) {
    makeSaw();
    select(3);
    tap("tetugousi");
    readTalk(19);
    ASSERT_TRUE(shown(branchButton));
    // Opening the zoom hides the button, and closing it brings the button back, even after a talk
    // was read inside.
    openMirror();
    EXPECT_FALSE(shown(branchButton));
    tap(mirror);
    readTalk(21);
    closeZoom();
    EXPECT_TRUE(shown(branchButton));
    moveBy("FooterBtnA", 2);
    EXPECT_TRUE(shown(branchButton));
    moveBy("FooterBtnA", 1);
    EXPECT_TRUE(shown(branchButton));
}

// The round finds whatever trace is left: one preparation alone is not enough.
class FailedBranchTest : public Chapter2Test, public testing::WithParamInterface<bool> {};

TEST_P(FailedBranchTest, EndsOnTheGameOverScreen) {
    // True hides the saw only, false puts back the screw only; the other trace is left for the
    // round to find.
    const bool toiletPrepared = GetParam();
    reachBranch();
    if (toiletPrepared) {
        hideSawInToilet();
    } else {
        putScrewBack();
    }
    tap(branchButton);
    EXPECT_FALSE(shown(branchButton));
    readTalk(20);
    EXPECT_FALSE(stage()->isYarisugosu);
    ASSERT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 2.0));
    EXPECT_FALSE(shown("PopUpGameOver(Clone)/PopSet")) << "no way to go on";
    ASSERT_TRUE(waitForScene("GameOver", 12.0));
    // The chapter was lost, so the store still names chapter 1 as the last one cleared.
    EXPECT_EQ(driver().prefText("ClearStgNum"), "1");
}

INSTANTIATE_TEST_SUITE_P(OnePreparation, FailedBranchTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ToiletOnly" : "ScrewOnly"; });

TEST_F(Chapter2Test, ScrewGoesBackAfterItWasTakenOut) {
    reachBranch();
    openMirror();
    // The hole is empty at first. Putting the screw back shows it at once, before the talk, and
    // takes item1 out of the box.
    EXPECT_FALSE(shown("Zm_kagami(Clone)/biscol/bis"));
    select(1);
    tap(screw);
    EXPECT_TRUE(shown("Zm_kagami(Clone)/biscol/bis"));
    readTalk(26);
    EXPECT_EQ(items(), (Items{"item8", "item4"}));
    // A tap with nothing selected now gets talk 32, so the screw cannot be turned out a second
    // time.
    tap(screw);
    readTalk(32);
    closeZoom();
    openMirror();
    EXPECT_TRUE(shown("Zm_kagami(Clone)/biscol/bis"));
}

TEST_F(Chapter2Test, AfterTheBranchTheToiletWantsTheBarsFirst) {
    reachBranch();
    hideSawInToilet();
    putScrewBack();
    tap(branchButton);
    readTalk(27);
    // Takes the saw out of the toilet, which puts it back in the box as item4.
    tap("benki");
    readTalk(24);
    select(4);
    tap("benki");
    // Offering the saw to the toilet before the bars gets a refusal, and the flag that opens the
    // bars' zoom stays unset.
    readTalk(35);
    EXPECT_FALSE(chapter().isBarsEvent);
    select(4);
    tap("tetugousi");
    EXPECT_TRUE(audio().isPlaySound("buriki"));
    readUpToLine(28, 1);
    EXPECT_FALSE(audio().isPlaySound("buriki"));
    readTalk(28);
    EXPECT_EQ(items(), (Items{"item8", "item4"})) << "the saw stays in hand";
    select(4);
    tap("benki");
    readTalk(29);
    EXPECT_TRUE(chapter().isBarsEvent);
}

TEST_F(Chapter2Test, HiddenArchivePieceOneIsInTheCellAfterAnEnding) {
    // Both values must be in the store before the chapter is entered. The first stands for an
    // ending already seen; without it the piece stays hidden, as the next test checks.
    prefs().setInt("EDKaihouShow", 1);
    prefs().setString("ArchiveItem", "000000");
    reachChapterTwo();
    ASSERT_TRUE(shown("kakusiItem"));
    tap("kakusiItem");
    EXPECT_FALSE(shown("kakusiItem"));
    ASSERT_TRUE(shown("ZmArchiveItem1(Clone)"));
    tap("ZmArchiveItem1(Clone)");
    driver().advance(4.5);
    // Piece 1 is the first of the six characters, so "000000" becomes "100000".
    EXPECT_EQ(driver().prefText("ArchiveItem"), "100000");
    EXPECT_TRUE(stage()->isGetArchive[1]);
    // Two steps and one more go round all the views, so the cell is shown afresh when the piece is
    // looked for again.
    moveBy("FooterBtnA", 2);
    moveBy("FooterBtnA", 1);
    EXPECT_FALSE(shown("kakusiItem")) << "taken once";
}

TEST_F(Chapter2Test, HiddenArchivePieceStaysHiddenWithoutAnEnding) {
    reachChapterTwo();
    EXPECT_FALSE(shown("kakusiItem"));
}

// Found by random play: the locket's close-up closed by its button over the
// mirror's zoom left the backdrop over every later close-up.
TEST_F(Chapter2Test, CloseUpsStillTakeTapsAfterOneWasClosedOverTheMirror) {
    reachChapterTwo();
    openMirror();
    closeUp(8);
    tap(closeUpOf(8) + "/Batu");
    EXPECT_FALSE(shown("MiddleObj/ZmItemBack"));
    EXPECT_TRUE(shown("UI/BgZoomBackBtn")) << "the zoom's way out comes back with the close";
    // The second close-up is the real check: a backdrop left over it would take the tap meant for
    // its button, and talk 4 would not start.
    closeUp(8);
    tap(closeUpOf(8) + "/Use");
    readTalk(4);
}

// While the branch is offered, closing a close-up must close it, not take the branch.
TEST_F(Chapter2Test, ClosingACloseUpWhileTheBranchIsOfferedKeepsTheBranch) {
    makeSaw();
    select(3);
    tap("tetugousi");
    readTalk(19);
    ASSERT_TRUE(shown(branchButton));
    closeUp(1);
    tap(closeUpOf(1) + "/Batu");
    EXPECT_FALSE(exists(closeUpOf(1)));
    EXPECT_TRUE(shown(branchButton));
    // Button and flag must agree: the offer is still open and no ending has begun.
    EXPECT_TRUE(chapter().isBunkiShown);
    EXPECT_FALSE(talkShown());
}

// During a talk only the talk window, the item box and an open close-up take taps.
TEST_F(Chapter2Test, AZoomsHotspotTakesNoTapWhileATalkShows) {
    reachChapterTwo();
    openMirror();
    tap(mirror);
    ASSERT_EQ(talkNum(), 3);
    const std::string reflection = std::string(mirror) + "/jibun";
    // Gives the middle of an object's collider on screen. The object must be active and have a box
    // collider, as both results are dereferenced.
    const auto centreOf = [this](const std::string& name) {
        return engine::colliderRect(*engine().find(name)->getComponent<engine::BoxCollider>())->center();
    };
    // The mask lies over the reflection, so the tap below can be made but lands on the mask, and
    // talk 3 stays open.
    EXPECT_EQ(engine::topColliderAt(engine(), centreOf(reflection)), engine().find("MaskObj"));
    ASSERT_EQ(driver().tap(reflection), "");
    EXPECT_EQ(talkNum(), 3);
    // The box lies above the same mask, so its icons can still be tapped during a talk.
    EXPECT_EQ(engine::topColliderAt(engine(), centreOf(iconOf(8))), engine().find(iconOf(8)));
    readTalk(3);
    EXPECT_FALSE(shown("MaskObj"));
}

// A tap row that ends in return leaves the selection; any other row ends it.
TEST_F(Chapter2Test, ARoomTapKeepsTheSelectionOnlyWhereItsRowReturns) {
    reachChapterTwo();
    openMirror();
    select(8);
    // Nothing happens here, so item 8 stays selected in all three places: the manager's flag, the
    // stage's number and the mark on the icon.
    tap(std::string(mirror) + "/jibun");
    EXPECT_FALSE(talkShown()) << "the reflection has nothing to say yet";
    EXPECT_TRUE(manager().bItemSelected);
    EXPECT_EQ(stage()->selectItemNum, "8");
    EXPECT_TRUE(shown(iconOf(8) + "/select"));

    // This tap opens talk 3, which clears all three together.
    tap(mirror);
    EXPECT_EQ(talkNum(), 3);
    EXPECT_FALSE(manager().bItemSelected);
    EXPECT_EQ(stage()->selectItemNum, "");
    EXPECT_FALSE(shown(iconOf(8) + "/select"));
}

// A play script follows the talk on screen, its line and part of its text.
TEST_F(Chapter2Test, PlayScriptsFollowTalksLinesAndPartsOfTheText) {
    enterChapter();
    engine::PlayScript script(driver());
    // Lines count from 0. A leading ~ asks for a part of the label's text, and the last two
    // commands show that the @ counts: the same words without it must not match.
    EXPECT_TRUE(script.run("until talk 1 within 10\n"
                           "expect talk 1 line 0\n"
                           "expect not talk 2\n"
                           "tap-until TalkWindow/Tap talk 1 line 1 within 10\n"
                           "until label TalkWindow/FullLabel/TyperManager ~首に@見覚えのない within 5\n"
                           "expect not label TalkWindow/FullLabel/TyperManager ~首に見覚えのない\n",
                           "talks.play"))
        << script.error();
    EXPECT_FALSE(script.run("expect talk 1 line 3", "talks.play"));
    EXPECT_NE(script.error().find("seen:     talk 1 line 1"), std::string::npos) << script.error();
    // A talk named by a word is a mistake in the script itself, so the error explains the accepted
    // form instead of reporting the screen.
    EXPECT_FALSE(script.run("expect talk one", "talks.play"));
    EXPECT_NE(script.error().find("instead of talk N or talk N line L"), std::string::npos) << script.error();
    readTalk(1);
    // Once the talk has been read to its end no talk is showing, even though its number was 1 a
    // moment ago.
    EXPECT_FALSE(script.run("expect talk 1", "talks.play"));
    EXPECT_NE(script.error().find("seen:     no talk"), std::string::npos) << script.error();
}

}  // namespace
