/*
 * Checks how the power gauge rises with moves, falls with a rest and jumps with a scare, and what
 * the stage starts once it is full. Many cases call the stage directly through plainMove, while
 * FooterMoveTest reaches the same gauge by tapping a footer button. The gauge is nothing but the
 * fill of a sprite, so a case first sets the fill, chapter and view it depends on. Delayed effects
 * move on only as driver() advances the clock, which is why checks often stand in pairs just
 * before and just after a deadline.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "core/AppManager.h"
#include "engine/platform/Random.h"
#include "engine/script/Send.h"
#include "engine/ui/Tween.h"
#include "stage/GameManager.h"

using engine::Args;

class GaugeTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The base SetUp has to come first, because setGauge goes through the stage that it adds
        // to the scene.
        setGauge(0);
        // Views 1 and 2 raise nothing, so a case that counts rises needs another view to start
        // from.
        stage().viewNum = 3;
    }
    // The chapter lives in the shared AppManager, not in the stage; the fixture's SetUp puts it
    // back to 1 for each test.
    void setChapter(int chapter) { AppManager::instance()->iStgNum = chapter; }
    // What the move routines do after a plain move.
    void plainMove() {
        // The rise comes first so that chkPower judges the new fill. Judging the old one would
        // notice a full gauge one move late.
        stage().chkGaugeUp();
        stage().chkPower(gauge());
    }
    // The beat is the tween itself: the tests read its enabled flag as beating and its duration as
    // the pace.
    engine::TweenScale& heart() {
        return *engine().findIncludingInactive("PowerGaugeObj/PowerGaugeHart")->getComponent<engine::TweenScale>();
    }
    // Tells one copy from two, which a lookup by name cannot, so a case can show that an object
    // was replaced and not doubled.
    int count(const std::string& name) {
        int found = 0;
        engine().forEachObject([&](const engine::GameObject& object) { found += object.name() == name ? 1 : 0; });
        return found;
    }
};

TEST_F(GaugeTest, PlainMovesFillTheGaugeExactly) {
    // Each pair is a chapter and the number of moves that fills an empty gauge: 50 moves mean 0.02
    // a move, 250 mean 0.004.
    for (const auto& [chapter, moves] : {std::pair{1, 50}, std::pair{3, 50}, std::pair{4, 250}, std::pair{0, 250}}) {
        setGauge(0);
        // All chapters run on one stage, so the flag and the count left by the chapter before have
        // to be cleared.
        stage().bGameOverVideo = false;
        stage().gameOverTalks = 0;
        setChapter(chapter);
        // Counting from 1 makes one move fewer than the filling number; the last is made apart
        // below to pin down the exact move.
        for (int i = 1; i < moves; ++i) plainMove();
        EXPECT_LT(gauge(), 1.0f) << "chapter " << chapter;
        EXPECT_EQ(stage().gameOverTalks, 0) << "chapter " << chapter;
        plainMove();
        // Compared without a tolerance: repeated float additions can drift, yet the gauge must
        // land on 1 itself in the same move that starts the talk.
        EXPECT_EQ(gauge(), 1.0f) << "chapter " << chapter;
        EXPECT_EQ(stage().gameOverTalks, 1) << "chapter " << chapter;
        EXPECT_TRUE(stage().bGameOverVideo);
        EXPECT_TRUE(stage().isEventPlay);
    }
}

TEST_F(GaugeTest, MovesToTheFirstTwoViewsRaiseNothing) {
    setChapter(2);
    for (int view : {1, 2}) {
        stage().viewNum = view;
        plainMove();
        EXPECT_EQ(gauge(), 0.0f) << "view " << view;
    }
}

TEST_F(GaugeTest, NinetyEightHundredthsAndOneMoveAreExactlyFull) {
    setChapter(2);
    // Chapter 2 adds 0.02 a move, so this is the last step before full, reached without the 49
    // moves before it.
    setGauge(0.98f);
    plainMove();
    EXPECT_EQ(gauge(), 1.0f);
    EXPECT_EQ(stage().gameOverTalks, 1);
}

TEST_F(GaugeTest, TheHeartBeatsFromNineTenthsUntilARestLowersTheGauge) {
    setChapter(2);
    // One move leads to 0.88 and the second to 0.9, so the checks stand on both sides of the point
    // where the beat begins.
    setGauge(0.86f);
    plainMove();
    EXPECT_FALSE(stage().isHeartBeat);
    EXPECT_FALSE(heart().enabled());
    plainMove();
    EXPECT_EQ(gauge(), 0.9f);
    EXPECT_TRUE(stage().isHeartBeat);
    EXPECT_TRUE(heart().enabled());
    EXPECT_EQ(heart().duration, 0.2f);

    // The rest asks for more than the 0.9 in the gauge, which has to stop at 0 and not go below.
    stage().setPowerRecovery({"1.0"});
    driver().advance(0.2);
    EXPECT_EQ(gauge(), 0.0f);
    EXPECT_FALSE(stage().isHeartBeat);
    EXPECT_FALSE(heart().enabled());
}

TEST_F(GaugeTest, ARestEmptiesTheGaugeInFiveStepsThenShowsItsMessage) {
    setGauge(0.5f);
    // Sent by name to the scene object, which also shows that the rest can be reached by a
    // message.
    engine::send(engine().find("SceneManager"), "setPowerRecovery", Args{"1.0"});
    EXPECT_TRUE(shown("TouchGuard"));
    EXPECT_FALSE(shown("FooterBtns"));
    std::vector<float> steps;
    for (int i = 0; i < 5; ++i) {
        // The fill is captured anew in each pass, so each wait ends at the next change. If a step
        // stays out, the wait gives up after 0.1 second and the repeated value shows in the list.
        driver().advanceUntil([&, before = gauge()] { return gauge() != before; }, 0.1);
        steps.push_back(gauge());
    }
    // A step is a fifth of what the gauge can really give: 0.5 / 5 = 0.1. Fifths of the 1.0 asked
    // for would be 0.2 and would empty it in three steps.
    EXPECT_EQ(steps, (std::vector<float>{0.4f, 0.3f, 0.2f, 0.1f, 0.0f}));
    ASSERT_TRUE(shown("MiddleObj/MessagePanel(Clone)"));
    EXPECT_EQ(spriteName("MessagePanel(Clone)/moji"), "message_3") << "the panel's own rest message";
    // The message goes about two seconds after it came, but the guard stays for about one second
    // more, so taps are blocked until the footer is back.
    driver().advance(2.05);
    EXPECT_FALSE(shown("MessagePanel(Clone)"));
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(1.0);
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_TRUE(shown("FooterBtns"));
}

TEST_F(GaugeTest, ARestOfAPartAmountAndARestThatIsNoNumber) {
    setGauge(0.8f);
    // Neither call may start anything. The gauge keeps its 0.8, which the rest of 0.5 further down
    // confirms by ending at 0.3.
    stage().setPowerRecovery({"abc"});
    stage().setPowerRecovery({});
    EXPECT_FALSE(shown("TouchGuard"));
    stage().setPowerRecovery({"0.5"});
    driver().advance(0.2);
    EXPECT_EQ(gauge(), 0.3f);
}

TEST_F(GaugeTest, TheRestButtonBelongsToViewTwoOfSomeChapters) {
    for (const auto& [chapter, offered] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, true},
                                           std::pair{6, false}, std::pair{7, true}}) {
        setChapter(chapter);
        stage().viewNum = 2;
        stage().chkKaifukuBtn();
        EXPECT_EQ(shown("RestBtn"), offered) << "chapter " << chapter;
        // Judged again in view 3, the button has to go even in the chapters that offer it, which
        // also gives the next chapter a hidden button to start from.
        stage().viewNum = 3;
        stage().chkKaifukuBtn();
        EXPECT_FALSE(shown("RestBtn"));
    }
}

TEST_F(GaugeTest, ScaresStrikeOneMoveInRateWhereTheyMay) {
    // With a fixed seed the draws repeat from run to run, so the bounds below cannot fail by
    // chance.
    engine().random().seed(2024);
    setChapter(3);
    stage().odokasiRate = 5;
    stage().viewNum = 7;
    int scares = 0;
    for (int i = 0; i < 1000; ++i) scares += stage().drawOdokasi() ? 1 : 0;
    // Rate 5 means one move in five, about 200 scares in 1000 draws; the bounds leave 50 either
    // way.
    EXPECT_GT(scares, 150);
    EXPECT_LT(scares, 250);

    // At one in five, 200 misses in a row are next to impossible by luck, so a condition that does
    // not hold shows up. The assertion leaves only this lambda, and the test goes on with its next
    // condition.
    const auto never = [&](const char* why) {
        for (int i = 0; i < 200; ++i) ASSERT_FALSE(stage().drawOdokasi()) << why;
    };
    for (int view : {1, 2, 5, 14, 15, 16}) {
        stage().viewNum = view;
        never("a view without scares");
    }
    stage().viewNum = 7;
    setChapter(6);
    never("chapter 6");
    setChapter(3);
    // A rate of 1 does not mean a scare on each move; it turns scares off just as 0 does.
    for (int rate : {0, 1}) {
        stage().odokasiRate = rate;
        never("rate 0 or 1");
    }
    stage().odokasiRate = 5;
    // Drawing does not use this flag up: it holds through all 200 draws, until it is cleared by
    // hand.
    stage().isOdokasiSkipOnce = true;
    never("skipped once");
    stage().isOdokasiSkipOnce = false;
    stage().isOdokasiStop = true;
    never("stopped");
}

TEST_F(GaugeTest, AScareAtThreeQuartersEndsInTheGameOverTalk) {
    setChapter(3);
    // The scare's jump has to cover the 0.25 still missing here for the game over at the end.
    setGauge(0.75f);
    stage().startRoutine("scOdokasiGimikStart");
    EXPECT_TRUE(stage().isOdokasi);
    // The picture is due after two seconds: absent at 1.95, there at 2.05.
    driver().advance(1.95);
    EXPECT_FALSE(stage().effectObj);
    driver().advance(0.1);
    ASSERT_TRUE(shown("BottomObj/kuwagata1(Clone)"));
    EXPECT_EQ(stage().effectObj.get(), engine().find("kuwagata1(Clone)"));
    EXPECT_EQ(stage().scareTalks, 1) << "the chapter's scare talk";

    // The scare hooks of TalkStage only count their calls, so the test itself starts the routine
    // that follows each of them.
    stage().startRoutine("scOdokasiGimikEnd");
    EXPECT_TRUE(stage().isEventPlay);
    EXPECT_FALSE(stage().effectObj->getComponent<engine::TweenAlpha>()->forward()) << "the picture fades out";
    driver().advance(2.05);
    EXPECT_EQ(stage().scareEndTalks, 1);
    EXPECT_TRUE(shown("kuwagata1(Clone)")) << "the faded picture stays";

    stage().startRoutine("scAdViewPanel");
    ASSERT_TRUE(shown("MiddleObj/MessagePanel(Clone)"));
    EXPECT_EQ(spriteName("MessagePanel(Clone)/moji"), "message_2");
    EXPECT_TRUE(shown("PowerGaugeObj/ExpTika"));
    EXPECT_EQ(gauge(), 1.0f);
    EXPECT_EQ(stage().gameOverTalks, 0) << "the jump is judged a second later";
    driver().advance(1.0);
    EXPECT_EQ(stage().gameOverTalks, 1);
    EXPECT_TRUE(stage().bGameOverVideo);
    driver().advance(3.05);
    EXPECT_FALSE(shown("MessagePanel(Clone)"));
    EXPECT_FALSE(shown("PowerGaugeObj/ExpTika"));
    EXPECT_FALSE(stage().isOdokasi);
    EXPECT_FALSE(shown("FooterBtns")) << "the game is over: the footer stays away";
}

TEST_F(GaugeTest, EachScareReplacesThePictureOfTheLast) {
    stage().startRoutine("scOdokasiGimikStart");
    driver().advance(2.05);
    // The first scare was not ended, so its picture is still there when the second brings its own.
    stage().startRoutine("scOdokasiGimikStart");
    driver().advance(2.05);
    EXPECT_EQ(count("kuwagata1(Clone)"), 1);
}

// Through the footer, as the player moves: views 3, 7 and 4 lead to each other.
class FooterMoveTest : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        stage().setFooterBtnParamOpt();
    }
    void moveByFooter() {
        ASSERT_EQ(driver().tap("FooterBtnA"), "");
        // The wait lets the move finish, since the next tap needs the footer back on the screen.
        driver().advance(0.35);
    }
};

TEST_F(FooterMoveTest, FiftyMovesInChapterOneFillTheGaugeAndStartTheGameOverTalk) {
    setChapter(1);
    for (int i = 1; i < 50; ++i) moveByFooter();
    EXPECT_LT(gauge(), 1.0f);
    EXPECT_TRUE(shown("FooterBtns"));
    moveByFooter();
    EXPECT_EQ(gauge(), 1.0f);
    EXPECT_EQ(stage().gameOverTalks, 1);
    EXPECT_FALSE(shown("FooterBtns")) << "the footer stays hidden for the game-over talk";
}

TEST_F(FooterMoveTest, AScareDrawnByTheSeededSourceTakesThePlaceOfTheRise) {
    engine().random().seed(99);
    setChapter(3);
    stage().odokasiRate = 5;
    float before = gauge();
    // Forty moves are fewer than the 50 that fill the gauge in chapter 3, so the game cannot end
    // before a scare is drawn. After the loop, before holds the fill ahead of the move that
    // scared.
    for (int move = 0; move < 40 && !stage().isOdokasi; ++move) {
        before = gauge();
        moveByFooter();
    }
    ASSERT_TRUE(stage().isOdokasi) << "one move in five scares";
    EXPECT_EQ(gauge(), before) << "the scare's move raises nothing";
    EXPECT_FALSE(shown("FooterBtns"));
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(2.0);
    EXPECT_TRUE(shown("BottomObj/kuwagata1(Clone)"));
    EXPECT_EQ(stage().scareTalks, 1);
}
