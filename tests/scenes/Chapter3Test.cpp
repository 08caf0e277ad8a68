/*
 * Plays chapter 3 through the driver and checks its talks, items, views and gauge on the way to
 * the Result or GameOver scene. The walkthrough helpers form a chain, reachChapterThree,
 * loosenBars, makeKey, hideOnce and makeDummy, in which each runs the one before it, so a test
 * calls only the deepest one it needs. The chapter may draw a scare on a move, so settle reads a
 * scare to its end before the test goes on. GaugeGameOverTest builds on the same chain and seeds
 * the engine's random numbers to choose how a full gauge ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "scenes/chapters/Stg3.h"
#include "tests/scenes/ChapterTest.h"

namespace {

// Chapter 3 played from the title's start button after chapter 2 was cleared.
class Chapter3Test : public ChapterTest<scenes::Stg3, 3> {
protected:
    static constexpr const char* hideButton = "UI/RestBtn";

    // Leaves the player in view 1 with item8 in hand and talk 1 read; the helpers below count on
    // that start.
    void reachChapterThree() {
        enterChapter();
        readTalk(1);
    }

    float gauge() { return manager().powerGaugeSprite->fillAmount(); }
    // Slots without a source are passed over, so null means either an unknown name or a slot that
    // has no source.
    const SoundSlot* slotNamed(const std::string& name) {
        for (const SoundSlot& slot : audio().soundSlots)
            if (slot.source && slot.name == name) return &slot;
        return nullptr;
    }

    // A scare may strike at any move off the cell; the player reads it through.
    void sitOutAScare() {
        // No talk within 2.2 seconds means no scare was drawn, so a quiet arrival also costs that
        // much game time.
        if (!driver().advanceUntil([&] { return talkShown(); }, 2.2)) return;
        // A talk with another number belongs to the room and stays open for the test to read.
        if (talkNum() != 36) return;
        readTalk(36);
        readTalk(37);
        ASSERT_TRUE(driver().advanceUntil([&] { return panelDone(); }, 6.0));
    }
    // The panel after a scare has gone and given the room back.
    bool panelDone() { return !stage()->isOdokasi && !shown("TouchGuard") && !exists("MessagePanel(Clone)"); }
    // A failed ASSERT in here leaves only this helper, not the test, so the caller's next steps
    // still run.
    void settle(int view) {
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(view); }, 4.0)) << "not settled in view " << view;
        sitOutAScare();
    }
    void arrive(int view) override { settle(view); }
    void takeExit(const std::string& exit, int view) {
        tap(exit);
        settle(view);
    }

    // The locket's back, the wire in the collar, the bars tied together.
    void loosenBars() {
        reachChapterThree();
        closeUp(8);
        EXPECT_EQ(talkNum(), 34);
        // Tapped while talk 34 is still open, because the close-up's button works only during that
        // talk's single line.
        tap(closeUpOf(8) + "/Use");
        readTalk(2);
        // Talk 2 has to come first: until then a tap on the collar starts no talk.
        openMirror();
        tap(std::string(mirror) + "/jibun/eri");
        readTalk(3);
        closeZoom();
        tap("tetugousi");
        readTalk(4);
    }

    // Out to the flame: the seal melts and the small key drops out.
    void makeKey() {
        loosenBars();
        moveBy("FooterBtnA", 2);
        takeExit("toBg04", 4);
        moveBy("FooterBtnB", 7);
        // Without item10 selected the flame answers with talk 39 and no key is made.
        select(10);
        tap("honou");
        readTalk(5);
        readTalk(6);
    }

    // Back by the cell: the guard's warning, the hide button, the first hiding.
    void hideOnce() {
        makeKey();
        moveBy("FooterBtnA", 4);
        tap("toBg02");
        // Four seconds cover the change of view and the two seconds or so that the chapter waits
        // before the warning.
        ASSERT_TRUE(waitForTalk(7, 4.0));
        readTalk(7);
        ASSERT_TRUE(shown(hideButton));
        tap(hideButton);
        readTalk(8);
    }

    // Bread and water kneaded into the dummy's head.
    void makeDummy() {
        hideOnce();
        // Before talk 8 the taps on the meal and the water would give talks 31 and 32 and no
        // items.
        tap("gokan");
        readTalk(10);
        tap("water");
        readTalk(9);
        closeUp(12);
        EXPECT_EQ(talkNum(), 11);
        // item14 is selected while item12's close-up is open; the button then turns the two into
        // item13.
        select(14);
        tap(closeUpOf(12) + "/Gousei");
        readTalk(12);
    }
};

TEST_F(Chapter3Test, ShortestWalkthroughClearsTheChapter) {
    makeDummy();
    EXPECT_EQ(items(), (Items{"item13"}));
    moveBy("FooterBtnA", 1);
    select(13);
    tap("moufu");
    readTalk(15);
    EXPECT_TRUE(items().empty());
    moveBy("FooterBtnA", 2);
    ASSERT_TRUE(shown(hideButton)) << "offered again on view 2";
    tap(hideButton);
    readUpToLine(16, 4);
    EXPECT_EQ(stage()->viewNum, 1);
    EXPECT_EQ(engine().find("moufu")->getComponent<engine::Sprite>()->spriteName, "bg01_moufu_2");
    readTalk(16);
    ASSERT_TRUE(waitForScene("Result", 8.0));
    EXPECT_EQ(prefs().getInt("ClearStgNum"), 3);
}

TEST_F(Chapter3Test, StartsInTheCellWithTheLocketAndScareOdds) {
    enterChapter();
    ASSERT_TRUE(waitForTalk(1, 8.0));
    EXPECT_EQ(items(), (Items{"item8"}));
    EXPECT_TRUE(shown(iconOf(8)));
    EXPECT_EQ(stage()->viewNum, 1);
    EXPECT_EQ(stage()->odokasiRate, 5);
    // Music loops; every name the talk table plays is registered and has its clip.
    for (const char* name : {"bgm_danger", "bgm_main", "bgm_shikou", "supon", "katya", "tokasu", "wire", "ashi",
                             "setudan", "keru", "neji", "buriki", "charin", "tobira", "kagi", "gasa", "saku",
                             "pakin"}) {
        const SoundSlot* slot = slotNamed(name);
        ASSERT_NE(slot, nullptr) << name;
        // The prefix decides what is expected: "bgm_main" must be a looping BGM slot, "supon" an
        // SE slot that does not loop.
        const bool music = std::string(name).starts_with("bgm_");
        EXPECT_EQ(slot->kind, music ? SoundKind::BGM : SoundKind::SE) << name;
        ASSERT_TRUE(slot->source) << name;
        EXPECT_EQ(slot->source->loop, music) << name;
        EXPECT_NE(audio().AudioClipLoadRetrun(name), nullptr) << "no clip for " << name;
    }
}

TEST_F(Chapter3Test, CollarGivesTheWireOnlyAfterTheLocketWasLookedAt) {
    reachChapterThree();
    openMirror();
    EXPECT_TRUE(shown(std::string(mirror) + "/biscol/bis"));
    EXPECT_FALSE(shown(std::string(mirror) + "/buriki"));
    tap(std::string(mirror) + "/jibun/eri");
    EXPECT_FALSE(talkShown());
    closeZoom();

    closeUp(8);
    tap(closeUpOf(8) + "/Use");
    readTalk(2);
    EXPECT_FALSE(shown(closeUpOf(8)));
    closeUp(8);
    tap(closeUpOf(8) + "/Use");
    // The second tap on Use leaves talk 34 open instead of going on to talk 2.
    EXPECT_EQ(talkNum(), 34) << "the seal is seen once";
    readTalk(34);

    openMirror();
    tap(std::string(mirror) + "/jibun/eri");
    readTalk(3);
    EXPECT_EQ(items(), (Items{"item8", "item10"}));
    tap(std::string(mirror) + "/jibun/eri");
    EXPECT_FALSE(talkShown()) << "nothing more in the collar";
}

TEST_F(Chapter3Test, FlameMeltsTheSealOnceWithTheWireSelected) {
    loosenBars();
    moveBy("FooterBtnA", 2);
    ASSERT_TRUE(shown("toBg04"));
    takeExit("toBg04", 4);
    moveBy("FooterBtnB", 7);
    // The wire is in hand here but not selected, so the flame gives only its plain answer.
    tap("honou");
    readTalk(39);
    select(10);
    tap("honou");
    readTalk(5);
    ASSERT_TRUE(waitForTalk(6, 0.5));
    EXPECT_FALSE(shown("UI/FooterBtns"));
    // The key is there as soon as talk 6 opens, and item8 and item10 have both gone from the list.
    EXPECT_EQ(items(), (Items{"item11"}));
    readTalk(6);
    tap("honou");
    readTalk(39);
}

TEST_F(Chapter3Test, WarningPlaysOnceTwoSecondsAfterTheCellSideIsBuiltAfterTheKey) {
    loosenBars();
    moveBy("FooterBtnA", 2);
    driver().advance(2.5);
    EXPECT_FALSE(talkShown()) << "no warning before the key";
    EXPECT_FALSE(shown(hideButton)) << "no hiding before the warning";
    takeExit("toBg04", 4);
    moveBy("FooterBtnB", 7);
    select(10);
    tap("honou");
    readTalk(5);
    readTalk(6);
    moveBy("FooterBtnA", 4);

    tap("toBg02");
    // The two seconds run from the moment the view is built, so the test waits for Bg02(Clone) and
    // not for a settled view.
    ASSERT_TRUE(driver().advanceUntil([&] { return stage()->viewNum == 2 && exists("Bg02(Clone)"); }, 2.0));
    // These 1.5 seconds must pass in silence and the next 0.7 must bring talk 7, which puts its
    // start between 1.5 and 2.2 seconds.
    driver().advance(1.5);
    EXPECT_FALSE(talkShown());
    EXPECT_TRUE(shown("TouchGuard"));
    EXPECT_FALSE(shown("toBg04")) << "the way out is not offered while the round comes";
    EXPECT_FALSE(shown(hideButton));
    ASSERT_TRUE(waitForTalk(7, 0.7));
    readUpToLine(7, 10);
    EXPECT_EQ(items(), (Items{"item11"}));
    readUpToLine(7, 11);
    EXPECT_TRUE(items().empty()) << "the key goes into the vent at line 11";
    readTalk(7);
    EXPECT_TRUE(shown(hideButton));

    // Leaving and coming back builds view 2 again, which is what would start the warning a second
    // time.
    moveBy("FooterBtnA", 1);
    moveBy("FooterBtnA", 2);
    driver().advance(2.5);
    EXPECT_FALSE(talkShown()) << "the warning is heard once";
    EXPECT_FALSE(shown("toBg04"));
}

TEST_F(Chapter3Test, HideButtonDoesNothingBeforeTheWarning) {
    reachChapterThree();
    moveBy("FooterBtnA", 2);
    EXPECT_FALSE(shown(hideButton));
    // Whatever shows it, the hiding waits for the warning.
    manager().restBtn->setActive(true);
    tap(hideButton);
    driver().advance(5.0);
    EXPECT_FALSE(talkShown());
    EXPECT_FALSE(chapter().isHidden);
}

TEST_F(Chapter3Test, MealAndWaterAreTakenOnlyAfterTheFirstHidingAndThenGone) {
    makeKey();
    moveBy("FooterBtnA", 4);
    tap("toBg02");
    ASSERT_TRUE(waitForTalk(7, 4.0));
    readTalk(7);
    tap("gokan");
    readTalk(31);
    tap("water");
    readTalk(32);
    EXPECT_TRUE(items().empty());

    tap(hideButton);
    EXPECT_TRUE(shown("TouchGuard")) << "the hiding keeps taps out";
    driver().advance(3.0);
    EXPECT_FALSE(talkShown());
    readTalk(8);
    EXPECT_FALSE(shown(hideButton));
    tap("gokan");
    EXPECT_EQ(talkNum(), 10);
    readTalk(10);
    EXPECT_FALSE(shown("gokan"));
    tap("water");
    EXPECT_EQ(talkNum(), 9);
    readTalk(9);
    EXPECT_FALSE(shown("water"));
    EXPECT_EQ(items(), (Items{"item12", "item14"}));

    // The view is built anew here, so the checks show that taken things stay away and were not
    // just hidden once.
    moveBy("FooterBtnA", 1);
    moveBy("FooterBtnA", 2);
    EXPECT_FALSE(shown("gokan"));
    EXPECT_FALSE(shown("water"));
}

TEST_F(Chapter3Test, BreadAndWaterSpeakTogetherAndTheDummyThinksOn) {
    makeDummy();
    EXPECT_TRUE(stage()->isGetItem[13]);
    closeUp(13);
    EXPECT_EQ(talkNum(), 13);
    readTalk(13);
    ASSERT_TRUE(waitForTalk(14, 0.5));
    // The footer stays hidden across the gap between the two talks, so it offers no move that
    // could break the chain.
    EXPECT_FALSE(shown("UI/FooterBtns"));
    readTalk(14);
    EXPECT_TRUE(shown("UI/FooterBtns"));
}

TEST_F(Chapter3Test, BlanketTakesTheDummyOnce) {
    makeDummy();
    moveBy("FooterBtnA", 1);
    tap("moufu");
    readTalk(29);
    select(13);
    tap("moufu");
    readTalk(15);
    EXPECT_FALSE(exists(iconOf(13)));
    tap("moufu");
    readTalk(29);
}

// Every faded arrival in view 5 turns the player back, even with a tap in
// the second before the trap talk.
TEST_F(Chapter3Test, LairTurnsThePlayerBackEveryTimeEvenWithATapInItsSecond) {
    makeKey();
    // The way round by view 4 to view 3 leaves out view 2, where the warning would take item11
    // away; its icon is tapped below.
    moveBy("FooterBtnA", 4);
    moveBy("FooterBtnA", 3);
    for (int visit = 0; visit < 2; ++visit) {
        tap("toBg05");
        ASSERT_TRUE(driver().advanceUntil([&] { return exists("Bg05(Clone)"); }, 1.2));
        driver().advance(0.5);
        EXPECT_TRUE(shown("TouchGuard")) << "visit " << visit;
        // Looking at the key in that second would open its close-up and talk.
        ASSERT_EQ(driver().tap(iconOf(11)), "");
        ASSERT_EQ(driver().tap(iconOf(11)), "");
        EXPECT_FALSE(exists(closeUpOf(11)));
        ASSERT_TRUE(waitForTalk(18, 1.0)) << "visit " << visit;
        EXPECT_FALSE(shown("toBg03"));
        readTalk(18);
        settle(3);
        EXPECT_TRUE(shown("UI/FooterBtns"));
    }
}

TEST_F(Chapter3Test, HiddenArchivePieceThreeIsInViewFourAfterAnEnding) {
    prefs().setInt("EDKaihouShow", 1);
    prefs().setString("ArchiveItem", "000000");
    loosenBars();
    moveBy("FooterBtnA", 2);
    takeExit("toBg04", 4);
    EXPECT_TRUE(shown("kakusiItem"));
}

// A scare drawn on a move: footsteps, the picture, the two scare talks and the
// panel that raises the gauge by 0.3.
TEST_F(Chapter3Test, ScareStrikesOnAMoveAndItsPanelRaisesTheGauge) {
    makeKey();
    manager().powerGaugeSprite->setFillAmount(0.2f);
    // Round the ring until the beast comes; one move in five brings it.
    for (int moves = 0; moves < 40 && !stage()->isOdokasi; ++moves) {
        // A plain tap, since settle would read the scare to its end before the test could watch
        // it.
        tap("UI/FooterBtns/FooterBtnB");
        driver().advance(0.4);
        if (stage()->isOdokasi) break;
        ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 2.0));
    }
    // At one move in five, 40 quiet moves in a row have a chance of 0.8 to the power of 40, about
    // 1 in 7500.
    ASSERT_TRUE(stage()->isOdokasi) << "no scare in 40 moves";
    // Read only now, because moves raise the gauge too: in the last test here one move takes it
    // from 0.7 to 0.72.
    const float before = gauge();
    EXPECT_TRUE(shown("TouchGuard"));
    EXPECT_FALSE(shown("UI/FooterBtns"));
    ASSERT_TRUE(waitForTalk(36, 2.5));
    EXPECT_TRUE(exists("kuwagata1(Clone)"));
    readTalk(36);
    ASSERT_TRUE(waitForTalk(37, 2.5));
    readTalk(37);
    ASSERT_TRUE(driver().advanceUntil([&] { return exists("MessagePanel(Clone)"); }, 0.5));
    ASSERT_TRUE(driver().advanceUntil([&] { return panelDone(); }, 6.0));
    EXPECT_NEAR(gauge(), before + 0.3f, 1e-4);
    EXPECT_FALSE(exists("MessagePanel(Clone)"));
    EXPECT_TRUE(shown("UI/FooterBtns"));
    EXPECT_FALSE(stage()->isOdokasi);
}

// The gauge filled by a move: the game-over talk, then a draw between the
// game-over screen and the offer to go on.
class GaugeGameOverTest : public Chapter3Test {
protected:
    void fillTheGauge(std::uint64_t seed) {
        makeKey();
        moveBy("FooterBtnA", 4);
        stage()->isOdokasiStop = true;  // the move must fill the gauge, not bring the beast
        // A move adds 0.02, so 0.98 is just low enough for the next one to end on 1.0.
        manager().powerGaugeSprite->setFillAmount(0.98f);
        tap("UI/FooterBtns/FooterBtnA");
        ASSERT_TRUE(waitForTalk(38, 1.0));
        EXPECT_FLOAT_EQ(gauge(), 1.0f);
        EXPECT_TRUE(stage()->bGameOverVideo);
        EXPECT_FALSE(shown("UI/FooterBtns"));
        readUpToLine(38, 1);
        // The draw comes after talk 38 is read, so seeding this late keeps earlier draws from
        // using up the seeded numbers.
        engine().random().seed(seed);
        readTalk(38);
        ASSERT_TRUE(driver().advanceUntil([&] { return exists("PopUpGameOver(Clone)"); }, 0.5));
    }
    void offeredToGoOn() {
        EXPECT_TRUE(shown("TouchGuard"));
        driver().advance(2.1);
        ASSERT_TRUE(shown("PopUpGameOver(Clone)/PopSet"));
        EXPECT_FALSE(shown("TouchGuard"));
    }

    // The two seeds that draw "GameOver" and "continue".
    static constexpr std::uint64_t drawsGameOver = 2;
    // Both seeds fit the engine's generator and the number of draws made after seeding; if either
    // changes, they may have to be chosen again.
    static constexpr std::uint64_t drawsContinue = 1;
};

TEST_F(GaugeGameOverTest, DrawOfOneEndsOnTheGameOverScreen) {
    fillTheGauge(drawsGameOver);
    driver().advance(1.0);
    EXPECT_FALSE(shown("PopUpGameOver(Clone)/PopSet")) << "no choice offered";
    ASSERT_TRUE(waitForScene("GameOver", 8.0));
    EXPECT_EQ(prefs().getInt("ClearStgNum"), 2);
}

TEST_F(GaugeGameOverTest, DrawOfZeroOffersToGoOnAndGivingUpEndsTheNight) {
    fillTheGauge(drawsContinue);
    offeredToGoOn();
    tap("PopUpGameOver(Clone)/PopSet/giveup");
    ASSERT_TRUE(waitForScene("GameOver", 10.0));
}

TEST_F(GaugeGameOverTest, DrawOfZeroOffersAVideoThatLowersTheGaugeAndPlayGoesOn) {
    fillTheGauge(drawsContinue);
    offeredToGoOn();
    tap("PopUpGameOver(Clone)/PopSet/continue");
    EXPECT_FALSE(stage()->bGameOverVideo);
    EXPECT_FALSE(exists("PopUpGameOver(Clone)"));
    ASSERT_TRUE(driver().advanceUntil([&] { return exists("MessagePanel(Clone)"); }, 12.0));
    ASSERT_TRUE(driver().advanceUntil([&] { return !exists("MessagePanel(Clone)"); }, 4.0));
    EXPECT_NEAR(gauge(), 0.7f, 1e-4);
    ASSERT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 2.0));
    EXPECT_TRUE(shown("UI/FooterBtns"));
    EXPECT_EQ(engine().sceneName(), "Game");
    EXPECT_TRUE(stage()->isHeartBeat) << "until the gauge is next looked at";
    // The filling move ended in view 3, so this one leads back to view 4. It adds its 0.02 to the
    // 0.7 left after the video, and the same look at the gauge ends the heartbeat.
    moveBy("FooterBtnB", 4);
    EXPECT_NEAR(gauge(), 0.72f, 1e-4);
    EXPECT_FALSE(stage()->isHeartBeat);
}

}  // namespace
