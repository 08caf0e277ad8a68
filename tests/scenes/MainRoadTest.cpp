/*
 * Plays the prologue and chapter 1 from the title to the result screen and checks talks, items,
 * view changes and the stored clear number. MainRoadTest's helpers build on each other:
 * reachChapterOne calls enterChapterOne, which calls playPrologue, so the chapter 1 tests play the
 * whole prologue first. From there they tap hotspots, pickups and item icons and compare the
 * stage's state with the objects on screen. Two parameterised fixtures repeat a case, one for each
 * item's close-up and one for each of the close-up's buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Sprite.h"
#include "stage/ItemManager.h"
#include "tests/scenes/ChapterPlayTest.h"

namespace {

class MainRoadTest : public ChapterPlayTest {
protected:
    // Plays the prologue from the title to its result screen.
    void playPrologue() {
        startFromTitle();
        ASSERT_NE(stage(), nullptr);
        // The talks have to be read in order; after talk 4 the game goes to the result without a
        // tap.
        for (int talk = 1; talk <= 4; ++talk) readTalk(talk);
        ASSERT_TRUE(waitForScene("Result", 8.0));
    }

    // From the prologue's result to the start of chapter 1.
    void enterChapterOne() {
        playPrologue();
        // The ads are closed before NextBtn is tapped, and the tap waits until 2.1 s.
        closeScreenAds();
        at(2.1);
        tap("NextBtn");
        ASSERT_TRUE(waitForScene("Game", 4.0));
        ASSERT_EQ(app().iStgNum, 1);
    }

    // Chapter 1 with its first talk read.
    void reachChapterOne() {
        enterChapterOne();
        readTalk(1);
    }

    // Items are held by name, such as "item10", in the order the stage keeps them.
    bool holds(const std::string& item) {
        const auto& items = stage()->itemList;
        return std::find(items.begin(), items.end(), item) != items.end();
    }
};

TEST_F(MainRoadTest, PrologueOpensWithItsCardAndClearsChapterZero) {
    startFromTitle();
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(stage()->typeName(), "Stg0");
    at(1.0);
    EXPECT_TRUE(audio().isPlaySound("bgm_op"));
    EXPECT_TRUE(shown("TouchGuard"));

    // The samples lie just beside the expected changes: the card is up at 2.1 and gone at 5.1, and
    // the talk is absent at 6.9 and open at 7.1.
    at(2.1);
    EXPECT_TRUE(shown("ChapterTitleObj/ChapterTitleSprite"));
    EXPECT_EQ(manager().chapterTitleSprite->spriteName, "stagetitle00");
    at(5.1);
    EXPECT_FALSE(shown("ChapterTitleObj/ChapterTitleSprite"));
    EXPECT_FALSE(shown("ChapterTitleObj/ChapterTitleSprite/ChapterTitleBack")) << "the card's black stays";
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_FALSE(talkShown());
    at(6.9);
    EXPECT_FALSE(talkShown());
    at(7.1);
    EXPECT_TRUE(talkShown());
    EXPECT_EQ(talkNum(), 1);

    // Talks 1 to 3 fade into the next; the footer never shows on the way.
    for (int talk = 1; talk <= 3; ++talk) {
        readTalk(talk);
        EXPECT_FALSE(shown("UI/FooterBtns")) << "after talk " << talk;
    }
    readTalk(4);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    ASSERT_TRUE(waitForScene("Result", 8.0));
    // The prologue counts as chapter 0, so clearing it stores "0"; chapter 1 later stores "1".
    EXPECT_EQ(driver().prefText("ClearStgNum"), "0");
    EXPECT_TRUE(app().bStg0ClearFlg);
}

TEST_F(MainRoadTest, ChapterOneCardLiftsTheGuardTwoSecondsBeforeTheMusicAndTheFirstTalk) {
    enterChapterOne();
    at(2.1);
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(stage()->viewNum, 1);
    EXPECT_TRUE(shown("Bg01(Clone)"));
    EXPECT_EQ(manager().chapterTitleSprite->spriteName, "stagetitle01");
    EXPECT_TRUE(audio().isPlaySound("subtitle"));
    EXPECT_TRUE(shown("TouchGuard"));
    at(5.1);
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_FALSE(talkShown());
    EXPECT_FALSE(audio().isPlaySound("bgm_main"));
    at(7.1);
    EXPECT_EQ(talkNum(), 1);
    EXPECT_TRUE(audio().isPlaySound("bgm_main"));
    EXPECT_TRUE(shown("UI/BannerFrame"));
    EXPECT_TRUE(shown("StageStartObj"));
}

TEST_F(MainRoadTest, ChapterOneByItsShortestPathReachesTheResult) {
    reachChapterOne();
    EXPECT_EQ(stage()->typeName(), "Stg1");
    EXPECT_TRUE(shown("UI/FooterBtns"));
    EXPECT_FALSE(shown("MaskObj"));

    // This is the only hotspot tapped: talks 2 to 7 follow from it as one chain up to the result.
    tap("tetugousi");
    readTalk(2);
    // The guard comes to the bars; the footer stays away during the chain.
    EXPECT_TRUE(shown("kansyu"));
    EXPECT_FALSE(shown("UI/FooterBtns"));
    EXPECT_TRUE(shown("MaskObj"));
    readTalk(3);
    EXPECT_FALSE(shown("kansyu"));
    EXPECT_TRUE(shown("gokan"));
    EXPECT_TRUE(shown("water"));
    readTalk(4);
    // Waited for separately so that the effect can be seen before talk 5 is read, which removes
    // it.
    ASSERT_TRUE(waitForTalk(5, 3.0));
    EXPECT_TRUE(shown("BloodEffect(Clone)/hinsi"));
    EXPECT_TRUE(shown("BloodEffect(Clone)/bloodEffect"));
    readTalk(5);
    EXPECT_EQ(engine().find("BloodEffect(Clone)"), nullptr);
    EXPECT_TRUE(talkShown());
    EXPECT_EQ(talkNum(), 6);
    EXPECT_FALSE(shown("UI/FooterBtns"));
    readTalk(6);
    readTalk(7);
    ASSERT_TRUE(waitForScene("Result", 8.0));
    EXPECT_EQ(driver().prefText("ClearStgNum"), "1");
}

TEST_F(MainRoadTest, ChapterOneGuardLeavesAtTheSeventhLineOfTalkThree) {
    reachChapterOne();
    tap("tetugousi");
    readTalk(2);
    readUpToLine(3, 5);
    EXPECT_TRUE(shown("kansyu"));
    readUpToLine(3, 6);
    EXPECT_FALSE(shown("kansyu"));
}

TEST_F(MainRoadTest, ChapterOneHotspotsPlayTheirTalksAndEndAnItemSelection) {
    reachChapterOne();
    tap(pickupOf(10));
    EXPECT_TRUE(holds("item10"));
    EXPECT_EQ(talkNum(), 22);
    readTalk(22);
    // One tap on an icon selects the item; a second tap on it would open its close-up.
    tap(iconOf(10));
    ASSERT_TRUE(shown(iconOf(10) + "/select"));

    // The item is selected once, before the loop, so the bed ends the selection and the other four
    // hotspots must leave it ended.
    const std::pair<const char*, int> hotspots[] = {{"bed", 8},   {"kagami", 9}, {"mado", 10},
                                                    {"benki", 11}, {"moufu", 12}};
    for (const auto& [hotspot, talk] : hotspots) {
        tap(hotspot);
        EXPECT_EQ(talkNum(), talk) << hotspot;
        EXPECT_FALSE(manager().bItemSelected) << hotspot;
        EXPECT_FALSE(shown(iconOf(10) + "/select")) << hotspot;
        readTalk(talk);
        EXPECT_TRUE(shown("UI/FooterBtns")) << "after " << hotspot;
        EXPECT_FALSE(shown("MaskObj")) << "after " << hotspot;
    }
}

// Both ways round: the close-up of one item with the other selected.
class CombineTest : public MainRoadTest, public testing::WithParamInterface<int> {};

TEST_P(CombineTest, ScrewAndTinMakeTheSawInItsCloseUp) {
    const int closeUp = GetParam();
    // The partner is whichever item is not in the close-up: 1 goes with 2, and 2 with 1.
    const int selected = closeUp == 1 ? 2 : 1;
    reachChapterOne();
    // Item 12 takes no part in the combination and is there to show that other items survive it.
    for (int item : {1, 2, 12}) {
        tap(pickupOf(item));
        EXPECT_FALSE(shown(pickupOf(item))) << "the pickup stays after taking item " << item;
        // Reads whatever talk the pickup opened, so the loop needs no table of talks.
        readTalk(talkNum());
    }
    ASSERT_TRUE(holds("item1") && holds("item2") && holds("item12"));

    tap(iconOf(closeUp));
    tap(iconOf(closeUp));
    ASSERT_TRUE(shown("ZmItem_item" + std::to_string(closeUp) + "(Clone)"));
    // A close-up uses the same talk as the pickup: 20 for item 1, 21 for item 2.
    EXPECT_EQ(talkNum(), closeUp == 1 ? 20 : 21);
    EXPECT_FALSE(stage()->isTalking) << "item talks show at once";
    tap(iconOf(selected));
    tap("ZmItem_item" + std::to_string(closeUp) + "(Clone)/Gousei");

    // Both parts leave the list and the new item joins at the end: 1, 2, 12 becomes 12, 3
    // whichever part was in the close-up.
    EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item12", "item3"}));
    EXPECT_TRUE(shown(iconOf(3)));
    EXPECT_EQ(engine().find(iconOf(1)), nullptr);
    EXPECT_TRUE(shown("ZmItem_item3(Clone)"));
    EXPECT_EQ(talkNum(), 24);
    EXPECT_TRUE(stage()->isTalking) << "the saw's first talk is typed";
    EXPECT_TRUE(stage()->isGetItem[3]);
    EXPECT_EQ(stage()->selectItemNum, "");
    readTalk(24);
    EXPECT_EQ(engine().find("ZmItem_item3(Clone)"), nullptr);
    EXPECT_FALSE(manager().bItemSelected);

    // Examined later, the saw reads its other talk at once.
    tap(iconOf(3));
    tap(iconOf(3));
    // Talk 24 belongs to the making of the saw, talk 25 to looking at it afterwards.
    EXPECT_EQ(talkNum(), 25);
    EXPECT_FALSE(stage()->isTalking);
}

INSTANTIATE_TEST_SUITE_P(BothWays, CombineTest, testing::Values(1, 2));

TEST_F(MainRoadTest, CombiningWithNothingSelectedChangesNothing) {
    reachChapterOne();
    tap(pickupOf(1));
    readTalk(20);
    tap(pickupOf(2));
    readTalk(21);
    tap(iconOf(1));
    tap(iconOf(1));
    // Only item 1's own icon was tapped, so there is no partner and both items and the close-up
    // must remain.
    tap("ZmItem_item1(Clone)/Gousei");
    EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item1", "item2"}));
    EXPECT_TRUE(shown("ZmItem_item1(Clone)"));
}

TEST_F(MainRoadTest, TakenPickupsStayGoneWhenTheCellIsBuiltAgain) {
    reachChapterOne();
    tap(pickupOf(1));
    readTalk(20);
    // Going to view 2 and back makes the stage build the first view again, with a second allowed
    // for each change.
    tap("UI/FooterBtns/FooterBtnB");
    driver().advance(1.0);
    ASSERT_EQ(stage()->viewNum, 2);
    tap("UI/FooterBtns/FooterBtnA");
    driver().advance(1.0);
    ASSERT_EQ(stage()->viewNum, 1);
    EXPECT_FALSE(shown(pickupOf(1)));
    // The pickups not taken must return, or a view built without any would pass as well.
    EXPECT_TRUE(shown(pickupOf(2)));
    EXPECT_TRUE(shown(pickupOf(10)));
    EXPECT_TRUE(shown(pickupOf(12)));
}

// Found by random play: in the second view, which has no hotspot, the footer
// arrows stayed hidden after a close-up was closed with its button.
TEST_F(MainRoadTest, ClosingACloseUpWithItsButtonBringsTheFooterBack) {
    reachChapterOne();
    tap(pickupOf(10));
    readTalk(22);
    tap("UI/FooterBtns/FooterBtnB");
    driver().advance(1.0);
    ASSERT_EQ(stage()->viewNum, 2);
    tap(iconOf(10));
    tap(iconOf(10));
    ASSERT_TRUE(shown("ZmItem_item10(Clone)"));
    EXPECT_FALSE(shown("UI/FooterBtns"));
    tap("ZmItem_item10(Clone)/Batu");
    EXPECT_TRUE(shown("UI/FooterBtns"));
    EXPECT_FALSE(shown("MaskObj"));
    // Shows that the arrow works again, not only that it is visible.
    tap("UI/FooterBtns/FooterBtnA");
    driver().advance(1.0);
    EXPECT_EQ(stage()->viewNum, 1);
}

// Found by random play: an item looked at while the guard walks up had its
// talk replaced by talk 3; closing the close-up then ended talk 3 too, and the
// chain, the footer and the way to the result were gone for good. Combining
// there put the made item's talk in its place, with the same end.
class CloseUpUnderTheChainTest : public MainRoadTest, public testing::WithParamInterface<const char*> {};

TEST_P(CloseUpUnderTheChainTest, ItsButtonsLeaveTheChainTalkOn) {
    reachChapterOne();
    tap(pickupOf(1));
    readTalk(20);
    tap(pickupOf(2));
    readTalk(21);
    tap("tetugousi");
    readTalk(2);
    // Opened after talk 2 has ended and before talk 3 begins, the gap in which an item talk can
    // meet the chain.
    tap(iconOf(2));
    tap(iconOf(2));
    ASSERT_EQ(talkNum(), 21);
    // With item 1 selected the pair is complete, so a missing item3 afterwards means the
    // combination was refused, not that a partner was lacking.
    tap(iconOf(1));
    ASSERT_TRUE(waitForTalk(3, 3.0));
    ASSERT_TRUE(shown("ZmItem_item2(Clone)"));

    tap(std::string("ZmItem_item2(Clone)/") + GetParam());
    EXPECT_TRUE(talkShown());
    EXPECT_EQ(talkNum(), 3);
    EXPECT_FALSE(holds("item3"));
    // Talk 3 is still open and unread here, so reading starts with it and has to carry the chain
    // to the result.
    for (int talk = 3; talk <= 7; ++talk) readTalk(talk);
    ASSERT_TRUE(waitForScene("Result", 8.0));
}

INSTANTIATE_TEST_SUITE_P(CloseAndCombine, CloseUpUnderTheChainTest, testing::Values("Batu", "Gousei"));

}  // namespace
