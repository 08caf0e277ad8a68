/*
 * Plays chapter 7 in the headless engine and checks its routes, endings, puzzles and staged talks.
 * The fixture seeds the store, starts from the title and walks the rooms by tapping objects by
 * name, waiting on the view number and the touch guard between steps. The route table drives the
 * shared walk from a cell to the last question, and the ending cases run it for each route and
 * answer. Where a walk would be long or a tap is blocked, tests call the chapter's script methods
 * directly. Store keys are set before the scene that reads them, and scares are turned off once
 * the opening is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/Prefs.h"
#include "engine/ui/Sprite.h"
#include "scenes/chapters/Stg7.h"
#include "stage/StageSupport.h"
#include "tests/scenes/ChapterPlayTest.h"

namespace {

// One prisoner's route: the cell, its first talk, the chain of talks to the iron
// door, the talks beyond it, the last panel and the archive key that offers "Ans3".
struct Route {
    int number;
    // View number of the cell; it also names the hotspots, as "bg14" and "bg14move". The corridor
    // view in front of it is five lower, so cell 14 is entered from view 9.
    int cellView;
    int firstTalk;
    std::vector<int> talksToTheDoor;
    std::vector<int> talksBeyond;
    // Name of the spawned panel, so it carries the "(Clone)" suffix.
    const char* panel;
    const char* unlockKey;
};

// Kept in order of `number`, since tests pick a route with routes[number - 1].
const Route routes[] = {
    {1, 14, 31, {31, 32, 33, 34, 35}, {36, 37, 38}, "Question1-5(Clone)", "SyoukoED"},
    {2, 15, 39, {39, 40, 41, 42, 43}, {44, 45, 46}, "Question1-6(Clone)", "NatukiED"},
    {3, 16, 47, {47, 48, 49, 50, 51}, {52, 53, 54, 55}, "Question1-7(Clone)", "KatoreaED"},
};

// Chapter 7 played from the title's start button after chapter 6 was cleared.
class Chapter7Test : public ChapterPlayTest {
protected:
    explicit Chapter7Test(std::string prefsFile = {}) : ChapterPlayTest(std::move(prefsFile)) {}

    // The store is filled before the title starts, so the title already sees chapter 6 as cleared.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void enterChapterSeven() {
        prefs().setInt("FirstKidou", 1);
        prefs().setInt("ClearStgNum", 6);
        prefs().setString("ArchiveItem", "000000");
        startFromTitle();
        ASSERT_NE(stage(), nullptr);
        ASSERT_EQ(stage()->typeName(), "Stg7");
    }

    // The opening read; scares are left out.
    void reachChapterSeven() {
        enterChapterSeven();
        readTalk(30);
        // Set after the opening, as the stage must exist first. The chapter starts with a rate of
        // 20, which would let a scare break into a scripted walk.
        stage()->odokasiRate = 0;
    }

    // Dereferences the component unchecked, so it may be used only once the Game scene runs
    // chapter 7.
    scenes::Stg7& chapter() { return *sceneManager()->getComponent<scenes::Stg7>(); }

    // The view number alone is not enough: while the touch guard is up, the next tap would be
    // swallowed.
    bool settledIn(int view) { return stage()->viewNum == view && !shown("TouchGuard"); }

    // Four seconds of game time is the limit for a move, not a fixed wait; a further 0.3 s passes
    // before the caller's next tap.
    void moveBy(const char* footerButton, int view) {
        tap(std::string("UI/FooterBtns/") + footerButton);
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(view); }, 4.0)) << "to view " << view;
        driver().advance(0.3);
    }
    void walkThrough(const std::string& exit, int view) {
        tap(exit);
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(view); }, 4.0)) << "to view " << view;
        driver().advance(0.3);
    }

    // From the cell to view 9, then along the corridor to view `view` (9 to 11).
    void walkToTheCorridor(int view = 9) {
        moveBy("FooterBtnA", 2);
        walkThrough("toBg04", 4);
        moveBy("FooterBtnB", 7);
        walkThrough("toBg08", 8);
        // Steps one view at a time. For view 11 it moves to 9, 10 and 11; for view 8 the loop does
        // not run and the walk ends in view 8, which the padlock tests use.
        for (int next = 9; next <= view; ++next) moveBy("FooterBtnB", next);
    }
    void goToCell(const Route& route) {
        walkToTheCorridor(route.cellView - 5);
        walkThrough("bg" + std::to_string(route.cellView) + "move", route.cellView);
    }
    // The three cells share one panel, so its presence does not tell which prisoner was asked; the
    // route mark does.
    void askAtTheCell(int cellView) {
        tap("bg" + std::to_string(cellView));
        ASSERT_TRUE(shown("Question1-4(Clone)/Ans1"));
    }
    // Asks the prisoner along and plays her route to its last panel.
    void playToTheLastPanel(const Route& route) {
        goToCell(route);
        askAtTheCell(route.cellView);
        tap("Question1-4(Clone)/Ans1");
        // Route 3 has one more step: the prisoner first stands outside the cell, and talk 47
        // starts when she is tapped.
        if (route.number == 3) {
            ASSERT_TRUE(shown("katorea"));
            tap("katorea");
        }
        for (int talk : route.talksToTheDoor) readTalk(talk);
        // The last talk before the door brings the move to view 6 by itself, so there is no tap
        // here.
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(6); }, 5.0));
        tap("Bg06tobira");
        // Waits for the view number alone, because the first talk beyond the door starts on
        // arrival without a tap.
        ASSERT_TRUE(driver().advanceUntil([&] { return stage()->viewNum == 18; }, 3.0));
        for (int talk : route.talksBeyond) readTalk(talk);
        ASSERT_TRUE(driver().advanceUntil([&] { return shown(std::string(route.panel) + "/Ans1"); }, 3.0));
    }

    // What a tap at the object's place reaches first.
    std::string reachedAt(const std::string& name) {
        // The object must be active and carry a BoxCollider, as neither is checked. The topmost
        // collider at its centre is reported, so the answer names whatever covers the object.
        const auto* collider = engine().find(name)->getComponent<engine::BoxCollider>();
        const engine::GameObject* hit = engine::topColliderAt(engine(), engine::colliderRect(*collider)->center());
        return hit ? hit->name() : "nothing";
    }

    std::string spriteOf(const std::string& name) {
        // Inactive objects are searched too, so the sprite of a hidden object can be read.
        return engine().findIncludingInactive(name)->getComponent<engine::Sprite>()->spriteName;
    }
};

class Chapter7CardTest : public Chapter7Test, public testing::WithParamInterface<int> {};

TEST_P(Chapter7CardTest, CardLeadsIntoTheOpeningWithTheKeyOnlyAfterTheSecondUnlock) {
    const int secondUnlockShown = GetParam();
    // Stored before the chapter is entered, so the icon is judged by what was saved when the scene
    // came up.
    prefs().setInt("EDSecondKaihouShow", secondUnlockShown);
    enterChapterSeven();
    at(2.1);
    EXPECT_EQ(manager().chapterTitleSprite->spriteName, "stagetitle07");
    EXPECT_EQ(stage()->odokasiRate, 20);
    at(7.1);
    EXPECT_EQ(talkNum(), 30);
    EXPECT_EQ(shown("UI/KeyIcon"), secondUnlockShown == 1);
}

INSTANTIATE_TEST_SUITE_P(SecondUnlock, Chapter7CardTest, testing::Values(0, 1));

// Every answer of every last panel marks its ending at once, on disk too, and
// the game scene comes back in ending mode with that ending's script.
class Chapter7EndingTest : public Chapter7Test, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // storeFile() is static, so it can be called here before the base is built. The base gets a
    // real path, which lets the test compare the file with the running game.
    Chapter7EndingTest() : Chapter7Test(storeFile()) {}
    ~Chapter7EndingTest() override { std::filesystem::remove(storeFile()); }
    // One file a case: the cases may run side by side.
    static std::string storeFile() {
        // A parameterised test's name contains a slash, as in "…MarkSaved/Route1Answer1". Left in,
        // it would point into a directory that does not exist.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return testing::TempDir() + "nightcell-chapter7-" + name + ".json";
    }
    // What a fresh start would read from disk now.
    static std::string onDisk(const std::string& key) { return engine::Prefs(storeFile()).getString(key); }
};

TEST_P(Chapter7EndingTest, AnswerLeavesForItsEndingWithTheMarkSaved) {
    const auto [routeNumber, answer] = GetParam();
    const Route& route = routes[routeNumber - 1];
    // Set for each answer, though it matters for the third, which is hidden without it and could
    // not be tapped.
    prefs().setInt(route.unlockKey, 1);
    reachChapterSeven();
    playToTheLastPanel(route);
    // Three endings a route: route 2 with answer 3 gives 1 * 3 + 3 = 6.
    const int ending = (routeNumber - 1) * 3 + answer;
    // One digit for each of the ten endings, ending n at index n - 1. Ending 6 gives "0000010000".
    std::string expected(10, '0');
    expected[static_cast<std::size_t>(ending - 1)] = '1';

    tap(std::string(route.panel) + "/Ans" + std::to_string(answer));
    driver().stepFrame();
    EXPECT_FALSE(engine().find(route.panel)) << "the panel goes with the answer";
    EXPECT_EQ(driver().prefText("ClearEndingNum"), expected);
    // Reads the file through a new Prefs object, so a mark held only in the running game's memory
    // would fail here.
    EXPECT_EQ(onDisk("ClearEndingNum"), expected) << "saved before the fade ends";

    ASSERT_TRUE(waitForScene("Load", 5.0));
    ASSERT_TRUE(waitForScene("Game", 3.0));
    EXPECT_TRUE(app().bEndingMode);
    EXPECT_EQ(app().iEndingNum, ending);
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(stage()->typeName(), "ED" + std::to_string(ending));
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, Chapter7EndingTest,
                         testing::Values(std::pair{1, 1}, std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 1},
                                         std::pair{2, 2}, std::pair{2, 3}, std::pair{3, 1}, std::pair{3, 2},
                                         std::pair{3, 3}),
                         [](const auto& info) {
                             // Gives names such as Route2Answer3. They also keep the store files
                             // of the cases apart, as the file name is built from the test name.
                             return "Route" + std::to_string(info.param.first) + "Answer" +
                                    std::to_string(info.param.second);
                         });

// The third answer waits for that prisoner's two archive pieces.
TEST_F(Chapter7Test, ThirdAnswerOnlyWithThePrisonersPieces) {
    reachChapterSeven();
    // The routes share one session, so each question also has to replace the one opened before it.
    for (const Route& route : routes) {
        for (const int unlocked : {0, 1}) {
            SCOPED_TRACE(std::string(route.panel) + " unlocked " + std::to_string(unlocked));
            // Changed while the chapter runs: the key must be looked up when the panel opens, not
            // when the scene starts.
            prefs().setInt(route.unlockKey, unlocked);
            const int lastTalk = route.talksBeyond.back();
            // Calls the end-of-talk step directly instead of playing the route. For route 1 it
            // gets talk 38 and the following number 39, which opens that route's panel.
            chapter().setEndTalkOption({std::to_string(lastTalk), "", "", std::to_string(lastTalk + 1), ""});
            ASSERT_TRUE(shown(std::string(route.panel) + "/Ans2"));
            EXPECT_EQ(shown(std::string(route.panel) + "/Ans3"), unlocked == 1);
            EXPECT_EQ(reachedAt("bed"), "QuestionBack") << "the room waits behind the last question";
        }
    }
    EXPECT_TRUE(shown("gyakkou(Clone)/gyakkou_4")) << "the backlit figure stays under route 1's question";
}

// Follows one chain of conditions: lid and padlock refuse first, the armed key opens the padlock,
// the lid then opens on the spanner, and the two items gained lead to ending 10.
TEST_F(Chapter7Test, KeyOpensThePadlockForTheSpannerAndTheLocketThatLeadToTheTrueEnding) {
    prefs().setInt("EDSecondKaihouShow", 1);
    reachChapterSeven();
    walkToTheCorridor(8);
    moveBy("FooterBtnA", 13);
    ASSERT_TRUE(shown("nankinjyou"));
    tap("bg13futa3");
    // Talk 28 is the shut lid's answer, talk 29 the padlock's.
    readTalk(28);
    tap("nankinjyou");
    readTalk(29);
    EXPECT_TRUE(shown("nankinjyou")) << "without the key armed the padlock stays";

    tap("UI/KeyIcon");
    // The key works in two steps: the icon arms it, and the next tap on the padlock uses it up.
    // Afterwards the flag is down and the icon is back to "key1".
    ASSERT_TRUE(stage()->isKeyOn);
    tap("nankinjyou");
    EXPECT_FALSE(shown("nankinjyou"));
    EXPECT_FALSE(stage()->isKeyOn);
    EXPECT_EQ(spriteOf("UI/KeyIcon"), "key1");
    tap("bg13futa3");
    EXPECT_EQ(spriteOf("Bg13(Clone)/syoukaykuro/futa3"), "bg13_futa3_2");
    tap("syoukaykuro/supana");
    // One tap brings both talks in this order, 57 before 56, and both items: item19 is the
    // spanner, item18 the locket.
    readTalk(57);
    readTalk(56);
    EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item19", "item18"}));
    EXPECT_FALSE(shown("syoukaykuro/supana"));

    // The way back goes from view 13 through 12 to 11, which is the corridor view in front of cell
    // 16.
    moveBy("FooterBtnA", 12);
    moveBy("FooterBtnA", 11);
    walkThrough("bg16move", 16);
    askAtTheCell(16);
    tap("Question1-4(Clone)/Ans1");
    // The locket has to be selected before she is tapped; a plain tap on her would begin route 3
    // with talk 47.
    tap(iconOf(18));
    tap("katorea");
    driver().stepFrame();
    EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item19"}));
    // The tenth digit stands for ending 10, which lies outside the nine that the last panels
    // reach.
    EXPECT_EQ(driver().prefText("ClearEndingNum"), "0000000001");
    ASSERT_TRUE(waitForScene("Load", 5.0));
    ASSERT_TRUE(waitForScene("Game", 3.0));
    EXPECT_EQ(app().iEndingNum, 10);
    EXPECT_EQ(stage()->typeName(), "ED10");
}

TEST_F(Chapter7Test, WithoutTheSecondUnlockThereIsNoKeyAndThePadlockStays) {
    reachChapterSeven();
    EXPECT_FALSE(shown("UI/KeyIcon"));
    walkToTheCorridor(8);
    moveBy("FooterBtnA", 13);
    tap("nankinjyou");
    readTalk(29);
    // The lid is tried after the padlock to show that neither order gives the spanner away.
    tap("bg13futa3");
    readTalk(28);
    EXPECT_FALSE(shown("syoukaykuro/supana"));
}

// The panel asked last decides the route; a cancelled one leaves none, so the
// iron door stays shut and view 3's ways stay open.
TEST_F(Chapter7Test, CellQuestionMarksOneRouteAndItsCancelClearsThem) {
    reachChapterSeven();
    goToCell(routes[0]);
    askAtTheCell(14);
    // The mark is set when the panel opens, before any answer is given.
    EXPECT_TRUE(chapter().routeMarked(1));
    EXPECT_EQ(reachedAt("toBg09"), "QuestionBack") << "the room waits behind the question";
    // Asks at the second cell without walking there. A real tap could not do it, since the open
    // question covers the room.
    chapter().viewNum = 15;
    chapter().setBgCollider({"bg15"});
    // Counts the children by name, because find() would return one panel even if two were open. No
    // frame is stepped in between, so the old panel must be gone at once.
    std::size_t panels = 0;
    for (const engine::GameObject* child : engine().find("MiddleObj")->children())
        panels += child->name() == "Question1-4(Clone)" ? 1 : 0;
    EXPECT_EQ(panels, 1u) << "the first panel goes before the next opens";
    EXPECT_FALSE(chapter().routeMarked(1));
    EXPECT_TRUE(chapter().routeMarked(2));
    // Puts the number back to the cell that is really on screen before the panel is tapped again.
    chapter().viewNum = 14;

    tap("Question1-4(Clone)/Ans2");
    EXPECT_FALSE(engine().find("Question1-4(Clone)"));
    EXPECT_FALSE(chapter().anyRouteMarked());
    chapter().fadeMoveView({"3"});
    ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(3); }, 4.0));
    EXPECT_TRUE(shown("toBg05"));
    walkThrough("toBg06", 6);
    EXPECT_TRUE(shown("toBg03"));
    tap("Bg06tobira");
    // Gives the door the same three seconds in which a marked route reaches view 18.
    driver().advance(3.0);
    EXPECT_EQ(stage()->viewNum, 6) << "the iron door stays shut";
}

TEST_F(Chapter7Test, CattleyaShownTheSpannerAsksAgainAndStaysOutside) {
    reachChapterSeven();
    goToCell(routes[2]);
    askAtTheCell(16);
    tap("Question1-4(Clone)/Ans1");
    ASSERT_TRUE(shown("katorea"));
    tap("bg16");
    EXPECT_FALSE(engine().find("Question1-4(Clone)")) << "no question while she stands outside";

    // Hands over the spanner from the script, which saves the walk to view 13; its two talks
    // follow as they do there.
    chapter().ctrlGetItem({"item19"});
    readTalk(57);
    readTalk(56);
    tap(iconOf(19));
    tap("katorea");
    EXPECT_FALSE(shown("katorea"));
    readTalk(62);
    // Talk 62 only hides her while it runs. Talk 47 would be on screen here if her route had
    // begun.
    EXPECT_TRUE(shown("katorea"));
    EXPECT_FALSE(talkShown()) << "her route does not start";
}

TEST_F(Chapter7Test, WeaponRackOfTheLairStartsNothing) {
    reachChapterSeven();
    // Places the chapter in view 5 by hand, because a faded arrival there starts the talk that
    // sends the player back.
    chapter().viewNum = 5;
    chapter().setObjBg();
    EXPECT_FALSE(shown("buki")) << "hidden unless chapter 6 shows it";
    // The rack is hidden and cannot be tapped, so its handler is called directly.
    chapter().setBgCollider({"buki"});
    driver().advance(0.5);
    EXPECT_FALSE(talkShown());
    EXPECT_FALSE(engine().find("gyakkou(Clone)"));
}

TEST_F(Chapter7Test, OnlyEndingsOneToTenAreLeftFor) {
    reachChapterSeven();
    // Opens route 2's last panel, so that a refused number has a question to leave standing.
    chapter().setEndTalkOption({"46", "", "", "47", ""});
    // Covers both ends of the range, a sign, plain text and "3a", which must not pass as 3 on the
    // strength of its first digit.
    for (const char* bad : {"0", "11", "-1", "x", "3a", ""}) {
        chapter().setGoToEnding({bad});
        driver().stepFrame();
        EXPECT_TRUE(engine().find("Question1-6(Clone)")) << bad;
        EXPECT_FALSE(engine().find("FadeOut(Clone)")) << bad;
    }
    EXPECT_EQ(driver().prefText("ClearEndingNum"), "(none)");
}

TEST_F(Chapter7Test, LidOneShowsThePieceWhileItMayStillBeTaken) {
    prefs().setInt("EDKaihouShow", 1);
    reachChapterSeven();
    walkToTheCorridor(8);
    moveBy("FooterBtnA", 13);
    tap("bg13futa1");
    ASSERT_TRUE(shown("kakusiItem"));
    EXPECT_EQ(engine().find("kakusiItem")->getComponent<engine::Sprite>()->depth, 3);
    // The piece lies over the lid's hotspot: the lid is shut from the script.
    chapter().setBgCollider({"bg13futa1"});
    EXPECT_FALSE(shown("kakusiItem"));
    chapter().setBgCollider({"bg13futa1"});
    EXPECT_TRUE(shown("kakusiItem")) << "shown again while the piece is unfound";
    moveBy("FooterBtnB", 8);
    moveBy("FooterBtnA", 13);
    // The lid was left open on leaving, so the shut sprite shows that its state lives in the room
    // object, which is built anew.
    EXPECT_EQ(spriteOf("Bg13(Clone)/syoukaykuro/futa1"), "bg13_futa1_1") << "a rebuilt room has its lids shut";
    // The sixth digit is this room's piece; setting it hides the piece although the lid opens.
    prefs().setString("ArchiveItem", "000001");
    tap("bg13futa1");
    EXPECT_FALSE(shown("kakusiItem")) << "a piece already kept";
}

// The guard on the stairs and the backlit figure come and go on their lines.
TEST_F(Chapter7Test, RouteTalksStageTheGuardTheShockAndTheFigureOnTheirLines) {
    reachChapterSeven();
    goToCell(routes[0]);
    askAtTheCell(14);
    tap("Question1-4(Clone)/Ans1");
    readTalk(31);
    readUpToLine(32, 8);
    EXPECT_EQ(stage()->viewNum, 3);
    EXPECT_TRUE(shown("kansyu"));
    readUpToLine(32, 9);
    EXPECT_FALSE(shown("kansyu"));
    EXPECT_FALSE(shown("Bg03tobira"));
    readTalk(32);
    readTalk(33);
    EXPECT_TRUE(shown("jyaguti"));
    EXPECT_TRUE(shown("mizutamari"));
    readUpToLine(34, 2);
    EXPECT_TRUE(shown("kuwagatabiribiri"));
    readUpToLine(34, 3);
    EXPECT_FALSE(shown("kuwagatabiribiri"));
    // The shock sound must end together with its picture and not run on into the next line.
    EXPECT_FALSE(audio().isPlaySound("biribiri"));
    readTalk(34);
    readTalk(35);
    ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(6); }, 5.0));
    // A marked route closes this way back; after a cancelled question the same exit is shown in
    // view 6.
    EXPECT_FALSE(shown("toBg03")) << "no way back once the door stands open";
    tap("Bg06tobira");
    readTalk(36);
    readTalk(37);
    readUpToLine(38, 1);
    ASSERT_TRUE(engine().find("gyakkou(Clone)"));
    EXPECT_FALSE(shown("gyakkou(Clone)/gyakkou_4"));
    readUpToLine(38, 14);
    EXPECT_TRUE(shown("gyakkou(Clone)/gyakkou_4"));
}

// Nothing records the arrival: every faded arrival beyond the door tells it again.
TEST_F(Chapter7Test, EveryArrivalBeyondTheDoorTellsTheMarkedRoutesTalk) {
    reachChapterSeven();
    // Marks route 2 without visiting its cell, so the arrival tells talks 44 to 46.
    chapter().stageFlg[2] = true;
    for (int arrival = 0; arrival < 2; ++arrival) {
        SCOPED_TRACE(arrival);
        chapter().fadeMoveView({"18"});
        for (int talk : {44, 45, 46}) readTalk(talk);
        ASSERT_TRUE(engine().find("Question1-6(Clone)"));
        // Clears away the question, which would otherwise still be open at the second arrival.
        stage::support::destroyObject(chapter().questionObj);
        chapter().fadeMoveView({"6"});
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(6); }, 4.0));
    }
}

TEST_F(Chapter7Test, LairTurnsHerBackAndTheBeastAndTheGaugeHaveTheirTalks) {
    reachChapterSeven();
    // Leaves from view 3, the view the talk is expected to bring her back to.
    chapter().viewNum = 3;
    chapter().setObjBg();
    chapter().fadeMoveView({"5"});
    readTalk(15);
    ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(3); }, 5.0));

    // Starts the scare and then the game-over talk directly, without waiting for the rate or the
    // gauge.
    chapter().scOdokasiGimikOpt();
    EXPECT_TRUE(waitForTalk(59, 1.0));
    chapter().setGameOverTalk();
    EXPECT_TRUE(waitForTalk(58, 1.0));
}

TEST_F(Chapter7Test, RestInTheCellLetsTheGuardPassAndEmptiesTheGauge) {
    reachChapterSeven();
    moveBy("FooterBtnA", 2);
    ASSERT_TRUE(shown("UI/RestBtn"));
    tap("UI/RestBtn");
    // The guard is in sight 1.5 s after the tap and gone by 5.5 s. The gauge runs on after that,
    // which is why taps get up to eight more seconds to come back.
    driver().advance(1.5);
    EXPECT_TRUE(shown("kansyu"));
    driver().advance(4.0);
    EXPECT_FALSE(shown("kansyu"));
    EXPECT_TRUE(stage()->isYarisugosu);
    EXPECT_TRUE(driver().advanceUntil([&] { return !shown("TouchGuard"); }, 8.0)) << "taps come back after the gauge";
}

}  // namespace
