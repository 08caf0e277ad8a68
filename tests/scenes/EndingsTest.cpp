/*
 * Plays the ten endings headless over the real assets and checks pictures, sounds, talks, the logo
 * and the stored marks. One long test runs the whole table of endings against a single store,
 * going back to the title after each, because the unlock notices depend on which endings were seen
 * before. The shorter tests each take one ending, from a launch of their own, and check the timing
 * and staging of its talks. All of them enter an ending through chooseEnding(), which must run
 * after launch(); the fixtures build on each other, ending with one that starts inside the true
 * ending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SoundKind.h"
#include "engine/platform/Prefs.h"
#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "tests/scenes/ChapterPlayTest.h"

namespace {

// What an ending shows, and the notice its logo brings in the order below.
struct EndingCase {
    // Runs from 1 to 10. It gives the stage's type name and the logo's sprite name, and ending - 1
    // is the ending's place in the string of marks.
    int ending;
    const char* picture;  // shown from the start
    bool boat;            // view 17's boat shown
    const char* gallery;  // the white logo's picture; "" for the black logo
    const char* notice;   // the pop-up over the logo; "" for none
};

// GoogleTest finds this by argument-dependent lookup, so PrintToString() in the trace of a failure
// names the ending instead of dumping the struct's bytes.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << "ending " << c.ending; }

// Played in this order with one store: the first unlock opens on the last of
// 1, 2, 4, 5, 7, 8; the key to the true ending on the last of 3, 6, 9.
const EndingCase playOrder[] = {
    {1, "Bg20(Clone)", false, "", ""},
    {2, "gyakkou(Clone)/gyakkou_4", false, "", ""},
    {4, "Bg17(Clone)", true, "", ""},
    {3, "Bg17(Clone)", true, "chara1-3", ""},
    {5, "Bg17(Clone)", true, "", ""},
    {7, "Bg17(Clone)", false, "", ""},
    {6, "Bg17(Clone)", true, "chara2-3", ""},
    {8, "Bg17(Clone)", false, "", "kaihouED(Clone)"},
    {9, "Bg17(Clone)", false, "chara3-3", "kaihouSecondED(Clone)"},
    {10, "Bg16(Clone)", false, "chara4-2", "Review(Clone)"},
    {10, "Bg16(Clone)", false, "chara4-2", ""},
};

// Keeps the store in a real file, unlike the base's default, so that a test can check what was
// written out while the game is still running.
class EndingsTest : public ChapterPlayTest {
protected:
    EndingsTest() : ChapterPlayTest(prefsFile()) {}
    ~EndingsTest() override { std::filesystem::remove(prefsFile()); }

    // The running test's name is part of the path, so tests with different names never share a
    // store. Being static, it can be called in the constructor's initializer list before the base
    // exists.
    static std::string prefsFile() {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        return testing::TempDir() + "nightcell-endings-" + test + ".json";
    }
    // Builds a fresh store from the file on each call, so a value the game holds only in memory
    // does not show up here.
    engine::Prefs onDisk() { return engine::Prefs(prefsFile()); }

    // Finds hidden objects too. A missing object and one without a sprite both give "", so a
    // comparison with a real name fails instead of dereferencing null.
    std::string spriteName(const std::string& path) {
        const engine::GameObject* object = engine().findIncludingInactive(path);
        const auto* sprite = object ? object->getComponent<engine::Sprite>() : nullptr;
        return sprite ? sprite->spriteName : "";
    }

    // Chapter 7's last answer: the go-to-ending exit from the chapter's game
    // scene reloads it in ending mode.
    void chooseEnding(int ending) {
        // Set before the scene loads, so that the exit routine below starts from chapter 7. The
        // exit leads from "Game" to "Game", which is why the departure is awaited before the
        // arrival, and why the stage's type is what finally proves that the ending was loaded.
        app().iStgNum = 7;
        goTo("Game");
        driver().stepFrame();
        stage()->startRoutine("scGoToEnding", ending);
        ASSERT_TRUE(leftFor("Game", 4.5));
        ASSERT_TRUE(waitForScene("Game", 1.0));
        driver().stepFrame();
        ASSERT_EQ(stage()->typeName(), "ED" + std::to_string(ending));
    }

    // Reads every talk the ending puts up until its logo offers the title.
    void readToTheLogo() {
        // The condition does the playing itself: each call taps once and lets 0.2 seconds pass.
        // The logo is looked for first, so nothing is tapped once it is up. The tap's result is
        // dropped, since a tap that fails is simply tried again on the next call.
        const bool reached = driver().advanceUntil(
            [&] {
                if (shown("Ending(Clone)/EndingLog")) return true;
                if (talkShown()) driver().tap("TalkWindow/Tap");
                driver().advance(0.2);
                return false;
            },
            120.0);
        ASSERT_TRUE(reached) << "no logo; talk on screen " << talkNum();
    }

    // The spanner used on the butler; the route runs on by itself from there.
    void playTheRoute() {
        readTalk(1);
        ASSERT_TRUE(driver().advanceUntil([&] { return shown("Bg16(Clone)/sebasutyan"); }, 1.0));
        tap(iconOf(19));
        tap("Bg16(Clone)/sebasutyan");
        // Talk 3 is the answer to the spanner; without it selected the butler would bring up talk
        // 2.
        ASSERT_TRUE(waitForTalk(3, 2.0));
    }

    // Pass "" when no notice is expected. Otherwise the notice must be up half a second after the
    // title button shows, and it is closed first, because tap() fails when another collider is on
    // top of the button.
    void backToTheTitle(const std::string& notice) {
        ASSERT_TRUE(driver().advanceUntil([&] { return shown("Ending(Clone)/titlebtn"); }, 8.0));
        driver().advance(0.5);
        if (!notice.empty()) {
            ASSERT_TRUE(shown(notice));
            ASSERT_EQ(driver().tap(notice + (notice == "Review(Clone)" ? "/batu" : "/no")), "");
        }
        tap("Ending(Clone)/titlebtn");
        ASSERT_TRUE(leftFor("Title", 4.5));
        ASSERT_TRUE(waitForScene("Title", 1.0));
        EXPECT_FALSE(app().bEndingMode);
    }
};

TEST_F(EndingsTest, EveryEndingFromChapterSevensChoiceToItsLogoAndBackToTheTitle) {
    launch();
    // Grows by one mark per ending and mirrors what the store should hold: after 1, 2 and 4 it is
    // "1101000000". The second run of ending 10 sets a mark that is already there, so the string
    // stays as it was.
    std::string seen(10, '0');
    for (const EndingCase& c : playOrder) {
        SCOPED_TRACE(testing::PrintToString(c));
        chooseEnding(c.ending);
        seen[static_cast<std::size_t>(c.ending - 1)] = '1';
        EXPECT_EQ(onDisk().getString("ClearEndingNum"), seen) << "marked on disk before the ending plays";
        EXPECT_TRUE(shown(c.picture));
        EXPECT_FALSE(shown("StageStartObj"));
        if (std::string(c.picture) == "Bg17(Clone)") {
            EXPECT_EQ(shown("Bg17(Clone)/boat"), c.boat);
        }
        if (c.ending == 10) {
            playTheRoute();
        } else {
            // The two checks sit 0.1 seconds either side of the two-second mark, so music that
            // starts early fails as well as music that starts late.
            at(1.9);
            EXPECT_FALSE(audio().isPlaySound("bgm_bad")) << "two seconds of silence";
            EXPECT_FALSE(talkShown());
            at(2.1);
            EXPECT_TRUE(audio().isPlaySound("bgm_bad"));
        }
        readToTheLogo();
        if (*c.gallery != '\0') {
            EXPECT_TRUE(shown(std::string("BottomObj/") + c.gallery + "(Clone)"));
        }
        EXPECT_EQ(spriteName("Ending(Clone)/EndingLog"), "end_logo" + std::to_string(c.ending));
        // Each notice that does not belong to this ending gets three seconds to turn up wrongly.
        // An ending with a notice of its own thus waits six seconds before the store is checked
        // below, one without waits nine. On the second run of ending 10 this shows that the review
        // notice does not come back.
        for (const char* notice : {"kaihouED(Clone)", "kaihouSecondED(Clone)", "Review(Clone)"}) {
            if (notice != std::string(c.notice)) {
                driver().advance(3.0);
                EXPECT_FALSE(exists(notice)) << notice << " comes only on its own ending";
            }
        }
        if (std::string(c.notice) == "kaihouED(Clone)") {
            EXPECT_EQ(onDisk().getInt("EDKaihouShow"), 1) << "on disk with the notice";
        }
        if (std::string(c.notice) == "kaihouSecondED(Clone)") {
            EXPECT_EQ(onDisk().getInt("EDSecondKaihouShow"), 1) << "on disk with the notice";
        }
        if (std::string(c.notice) == "Review(Clone)") {
            EXPECT_EQ(onDisk().getInt("gojitudanPanel"), 1) << "the title's epilogue notice is due";
            EXPECT_EQ(onDisk().getInt("Review"), 1);
        }
        backToTheTitle(c.notice);
    }
    // The table covers each ending from 1 to 10, so no mark may be left at 0.
    const engine::Prefs stored = onDisk();
    EXPECT_EQ(stored.getString("ClearEndingNum"), "1111111111") << "every mark survives a restart";
    EXPECT_EQ(stored.getInt("EDKaihouShow"), 1);
    EXPECT_EQ(stored.getInt("EDSecondKaihouShow"), 1);
    EXPECT_EQ(stored.getInt("Review"), 1);
}

class EndingScenesTest : public EndingsTest {
protected:
    void SetUp() override {
        EndingsTest::SetUp();
        launch();
    }
    bool playing(const char* sound) { return audio().isPlaySound(sound); }
};

TEST_F(EndingScenesTest, TheMastersHallEndsInBloodAndTwoSecondsLaterTheBlackLogo) {
    chooseEnding(1);
    readTalk(1);
    EXPECT_TRUE(playing("damage"));
    EXPECT_TRUE(shown("BottomObj/BloodEffect(Clone)/bloodEffect"));
    // 1.9 seconds without the fade and 0.2 more with it place its start about two seconds after
    // the talk closes.
    driver().advance(1.9);
    EXPECT_FALSE(exists("FadeInOut2(Clone)"));
    driver().advance(0.2);
    EXPECT_TRUE(exists("FadeInOut2(Clone)"));
}

TEST_F(EndingScenesTest, TheBackLitFigureShowsOnlyItsClearestPictureAndNoView) {
    // This ending has a picture but no view, so the view number stays 0 and there is no background
    // object.
    chooseEnding(2);
    EXPECT_EQ(stage()->viewNum, 0);
    EXPECT_FALSE(stage()->bgObj);
    for (const char* hidden : {"gyakkou_2", "gyakkou_3a", "gyakkou_3b"})
        EXPECT_FALSE(shown(std::string("gyakkou(Clone)/") + hidden)) << hidden;
}

TEST_F(EndingScenesTest, TheDawnBoatFadesTheBadMusicOutIntoItsSecondTalk) {
    chooseEnding(3);
    readTalk(1);
    // Nothing is tapped between the talks: talk 2 has to follow by itself.
    ASSERT_TRUE(waitForTalk(2, 2.0));
    driver().advance(1.1);
    EXPECT_FALSE(playing("bgm_bad"));
}

// Chapter 7 registers "boat" once; ending 4 makes it a loop that its close stops.
TEST_F(EndingScenesTest, FullSpeedLoopsTheBoatUntilTheGunsAndStopsIt) {
    audio().SetSoundData("boat", SoundKind::SE, false, 1.0f, false);
    chooseEnding(4);
    readTalk(1);
    ASSERT_TRUE(waitForTalk(2, 3.0));
    driver().advance(4.0);
    EXPECT_TRUE(playing("boat")) << "longer than the clip: it loops";
    readTalk(2);
    EXPECT_FALSE(playing("boat"));
}

TEST_F(EndingScenesTest, UnderTheWaterTheBoatAndTheMusicFadeTogetherIntoTheLastTalk) {
    chooseEnding(6);
    readTalk(1);
    ASSERT_TRUE(waitForTalk(2, 3.0));
    EXPECT_TRUE(playing("boat"));
    readTalk(2);
    ASSERT_TRUE(waitForTalk(3, 2.0));
    driver().advance(1.1);
    EXPECT_FALSE(playing("boat"));
    EXPECT_FALSE(playing("bgm_bad"));
}

TEST_F(EndingScenesTest, TheLastStepEndsOnTheRifleShot) {
    chooseEnding(7);
    // readTalk() waits up to ten seconds for its talk to appear, so the gap between the two needs
    // no wait of its own.
    readTalk(1);
    readTalk(2);
    EXPECT_TRUE(playing("rifle"));
}

TEST_F(EndingScenesTest, TheBeastsWayPassesTheCellAndTheLairWithTheirWaysGone) {
    chooseEnding(9);
    readTalk(1);
    // Waiting and reading are separate steps here because the view has to be checked while the
    // talk is still up; reading talk 2 to its end moves on from view 16 to view 5.
    ASSERT_TRUE(waitForTalk(2, 3.0));
    EXPECT_EQ(stage()->viewNum, 16);
    EXPECT_FALSE(shown("Bg16(Clone)/toBg11"));
    readTalk(2);
    ASSERT_TRUE(waitForTalk(3, 3.0));
    EXPECT_EQ(stage()->viewNum, 5);
    EXPECT_FALSE(shown("Bg05(Clone)/toBg03"));
    EXPECT_FALSE(shown("Bg05(Clone)/kuwagata1"));
}

// Starts each test inside ending 10, with its first talk still to come.
class TrueEndingRouteTest : public EndingScenesTest {
protected:
    void SetUp() override {
        EndingScenesTest::SetUp();
        // Chapter 7 registers the water, and the route relies on it.
        audio().SetSoundData("water", SoundKind::SE, false, 1.0f, false);
        chooseEnding(10);
    }
    // The item list holds ids such as "item19", while the bar's icon for the same item is found
    // through iconOf(19).
    bool holdsSpanner() {
        const auto& items = stage()->itemList;
        return std::find(items.begin(), items.end(), "item19") != items.end();
    }
    // Sends the message straight to the scene manager, so the help need not be open.
    void closeTheHelp() {
        engine::send(sceneManager(), "closeHelpPopUp");
        driver().advance(0.6);
    }
};

TEST_F(TrueEndingRouteTest, TheButlerWithoutTheSpannerOnlyAsksAgainAndKeepsItInTheBox) {
    ASSERT_TRUE(waitForTalk(1, 2.5));
    EXPECT_TRUE(holdsSpanner());
    EXPECT_TRUE(shown("StageStartObj"));
    // Sent rather than tapped: tap() insists that the butler is topmost, while the message reaches
    // the handler whatever lies over him.
    engine::send(sceneManager(), "setBgCollider", engine::Args{"sebasutyan"});
    EXPECT_EQ(talkNum(), 1) << "a tap while the talk types does nothing";
    readTalk(1);
    EXPECT_FALSE(shown("UI/FooterBtns")) << "the butler steps up: no footer yet";
    EXPECT_FALSE(shown("Bg16(Clone)/toBg11"));
    EXPECT_FALSE(shown("Bg16(Clone)/nankin"));
    // The second round shows that asking again changes nothing: the spanner stays, and the footer
    // is up but without either of its move buttons.
    for (int round = 0; round < 2; ++round) {
        tap("Bg16(Clone)/sebasutyan");
        readTalk(2);
        EXPECT_TRUE(holdsSpanner());
        EXPECT_TRUE(shown("Bg16(Clone)/sebasutyan"));
        EXPECT_TRUE(shown("UI/FooterBtns"));
        EXPECT_FALSE(shown("UI/FooterBtns/FooterBtnA"));
        EXPECT_FALSE(shown("UI/FooterBtns/FooterBtnB"));
    }
    stage()->setItemTalkCommon("item19");
    EXPECT_EQ(talkNum(), 57);
    // -1 means that the tap area is not bound to a next line, as on the last line of a talk.
    EXPECT_EQ(lineShown(), -1) << "one line, shown at once";
}

TEST_F(TrueEndingRouteTest, TheSpannerUnboltsTheMaskAndThePadlockFollowsTheLines) {
    readUpToLine(1, 4);
    EXPECT_TRUE(shown("Bg16(Clone)/nankin"));
    readTalk(1);
    tap(iconOf(19));
    tap("Bg16(Clone)/sebasutyan");
    EXPECT_FALSE(holdsSpanner());
    EXPECT_EQ(stage()->selectItemNum, "");
    EXPECT_FALSE(shown("Bg16(Clone)/sebasutyan"));
    readUpToLine(3, 1);
    EXPECT_TRUE(shown("Bg16(Clone)/nankin"));
    readUpToLine(3, 2);
    EXPECT_FALSE(shown("Bg16(Clone)/nankin"));
    readTalk(3);
    ASSERT_TRUE(exists("chara4open(Clone)"));
    EXPECT_TRUE(engine().find("chara4open(Clone)/chara5")->getComponent<engine::Sprite>()->enabled())
        << "the face behind the mask";
    EXPECT_TRUE(playing("gasa"));
    // The failed wait also moves the clock on, so talk 4 must come between 2.4 and 2.6 seconds
    // after talk 3 ends.
    EXPECT_FALSE(waitForTalk(4, 2.4));
    ASSERT_TRUE(waitForTalk(4, 0.2));
    EXPECT_FALSE(exists("chara4open(Clone)"));
}

TEST_F(TrueEndingRouteTest, TheWaterTheShockAndTheDoorLeadToTheLastTalk) {
    // Returns with talk 3 on screen but unread, so reading starts there.
    playTheRoute();
    readTalk(3);
    readTalk(4);
    readTalk(5);
    EXPECT_TRUE(shown("Bg16(Clone)/jyaguti"));
    EXPECT_TRUE(shown("Bg16(Clone)/mizutamari"));
    EXPECT_TRUE(playing("water"));
    readTalk(6);
    EXPECT_TRUE(shown("Bg16(Clone)/kuwagatabiribiri"));
    readTalk(7);
    EXPECT_FALSE(shown("Bg16(Clone)/kuwagatabiribiri"));
    readTalk(8);
    readTalk(9);
    const auto* wing = engine().find("Bg16(Clone)/doorhidari")->getComponent<engine::TweenPosition>();
    EXPECT_TRUE(wing->enabled()) << "the wings slide open";
    EXPECT_TRUE(exists("openEffect(Clone)"));
    // The start object must last 5.5 seconds and be gone by 5.7. Talk 10 then stays away for 2.9
    // more and comes within the next 0.3, about 8.6 to 8.9 seconds after talk 9 ends.
    driver().advance(5.5);
    EXPECT_TRUE(shown("StageStartObj"));
    driver().advance(0.2);
    EXPECT_FALSE(shown("StageStartObj"));
    EXPECT_FALSE(shown("Bg16(Clone)/Bg12-1"));
    EXPECT_FALSE(shown("Bg16(Clone)/doormigi"));
    EXPECT_FALSE(exists("openEffect(Clone)"));
    EXPECT_FALSE(waitForTalk(10, 2.9));
    ASSERT_TRUE(waitForTalk(10, 0.3));
}

// Restarting the opening over a later talk would replace the talk whose end
// starts the next event, and without the spanner the route could not finish.
TEST_F(TrueEndingRouteTest, ClosingTheHelpRestartsTheOpeningOnlyWhileTheSpannerIsHeld) {
    readTalk(1);
    closeTheHelp();
    EXPECT_EQ(talkNum(), 1) << "the spanner still held: the opening again";
    readTalk(1);
    tap(iconOf(19));
    tap("Bg16(Clone)/sebasutyan");
    // The spanner is used up by now, so closing the help must leave talk 3 alone; reading on to
    // the logo then shows that the route still finishes.
    readUpToLine(3, 2);
    closeTheHelp();
    EXPECT_EQ(talkNum(), 3);
    readToTheLogo();
    EXPECT_EQ(spriteName("Ending(Clone)/EndingLog"), "end_logo10");
}

}  // namespace
