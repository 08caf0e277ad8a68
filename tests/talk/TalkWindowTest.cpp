/*
 * Checks the talk window from the first typed letter to the fade that leads into the next talk.
 * ctrlTalk takes a talk, a line and whether to type it; a tap then hurries a line that is still
 * typing, and otherwise goes on to the next line or ends the talk. At the end the stage hands the
 * end row to its hook, which TalkStage records and which fadeAtEveryTalkEnd uses to start the
 * automatic fade. Typing and fades both need the clock to run, so the tests wait for the typing
 * state or advance by set times.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "core/AudioManager.h"
#include "engine/platform/Log.h"
#include "engine/script/Send.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"
#include "stage/TypingText.h"

using engine::Args;

namespace {

bool cancelPlaying() { return AudioManager::instance()->isPlaySound("cancel"); }

}  // namespace

class TalkWindowTest : public StageTest {
protected:
    stage::TypingText& typer() { return *stage().typingText; }
    // The typer is bound only while a talk is on and is empty again after its end, so it has to be
    // asked for first.
    bool typing() { return stage().typingText && stage().typingText->bTypingBusy; }
    // Until the line now on screen has typed to its end.
    void typeToEnd() {
        // Waits for the typing to begin, because after a tap or a fade the line may not have
        // started yet, and a wait for its end alone would succeed at once.
        driver().advanceUntil([&] { return typing(); }, 0.5);
        ASSERT_TRUE(driver().advanceUntil([&] { return !typing(); }, 10));
    }
    void stopSounds() { AudioManager::instance()->_ALLSoundStop(); }
    // The stage's end hook starts the automatic fade, as the story scripts do.
    void fadeAtEveryTalkEnd() {
        stage().onEndTalk = [&](TalkStage& s, const Args& row) {
            // The fade takes its orders from the end row. In the row of talk 3 the third field is
            // the 1.5 seconds, the fourth the next talk 4 and the fifth the view 4.
            s.startRoutine("scAutoFadeMoveTalk", engine::RoutineArg{row});
            // Read here inside the hook, since the end of the talk clears the flag as soon as the
            // hook returns.
            eventPlayWhileFadeStarts = s.isEventPlay;
            s.keepStillFlg = true;
        };
    }
    bool eventPlayWhileFadeStarts = false;
};

TEST_F(TalkWindowTest, ATwoLineTalkSpeedsUpGoesOnAndEndsWithTheEndRowOfItsLastLine) {
    stage().ctrlTalk(1, 0, true, true);
    EXPECT_TRUE(shown("TalkWindow"));
    EXPECT_TRUE(shown("MaskObj"));
    EXPECT_FALSE(shown("FooterBtns"));
    EXPECT_TRUE(shown("TalkWindow/SkipBtn")) << "a Next line offers the skip";
    // Six frames are 0.1 second, about three letters at 0.03 second each: some text is there, but
    // the line is far from done.
    driver().stepFrames(6);
    ASSERT_TRUE(typing());
    const std::string typedSoFar = talkText();

    stopSounds();
    ASSERT_EQ(driver().tap("TalkWindow/Tap"), "");
    EXPECT_EQ(typer().fInterval, typer().fSpeedA) << "a tap while typing hurries the line";
    EXPECT_FALSE(cancelPlaying());
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // text still begins with what was typed before the tap.
    EXPECT_EQ(talkText().rfind(typedSoFar, 0), 0u) << "still line 0";
    typeToEnd();
    EXPECT_EQ(talkText(), "Hello\nthere");

    ASSERT_EQ(driver().tap("TalkWindow/Tap"), "");
    EXPECT_TRUE(cancelPlaying());
    EXPECT_EQ(stage().talkNum, 2) << "one more than the talk once its End line is bound";
    EXPECT_FALSE(shown("TalkWindow/SkipBtn")) << "the End line takes the skip away";
    typeToEnd();
    EXPECT_EQ(talkText(), "Second line");
    // A last line typed to its end does not finish the talk; the hook waits for the tap that
    // follows.
    EXPECT_TRUE(stage().endTalks.empty());

    ASSERT_EQ(driver().tap("TalkWindow/Tap"), "");
    ASSERT_EQ(stage().endTalks.size(), 1u);
    EXPECT_EQ(stage().endTalks[0].endRow, (Args{"1", "bgm_x", "", "2", ""}));
    EXPECT_FALSE(shown("TalkWindow"));
    EXPECT_FALSE(stage().isTalking);
    EXPECT_FALSE(stage().typingText);
}

TEST_F(TalkWindowTest, SkipOnTheFirstLineEndsTheTalkAtOnceWithTheEndRowOfTheLast) {
    stage().ctrlTalk(2, 0, true, true);
    driver().stepFrames(4);
    ASSERT_TRUE(typing());
    EXPECT_EQ(manager().nameLabel->text, "カトレア");

    ASSERT_EQ(driver().tap("TalkWindow/SkipBtn"), "");
    ASSERT_EQ(stage().endTalks.size(), 1u);
    // Only the first line was shown, yet the row is that of the last, so a skip does not lose the
    // two seconds of fade and the next talk 3.
    EXPECT_EQ(stage().endTalks[0].endRow, (Args{"2", "", "2", "3", ""}));
    EXPECT_EQ(stage().talkNum, 3);
    // Name, text colour and effect colour go back to neutral, so the next talk does not inherit
    // the look of this speaker.
    EXPECT_EQ(manager().nameLabel->text, "");
    EXPECT_EQ(manager().talkTextLabel->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(manager().talkTextLabel->effectColor, (engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(stage().isSkip);
    EXPECT_FALSE(shown("TalkWindow"));
}

TEST_F(TalkWindowTest, ALineShownAtOnceBreaksItsLinesAndIsNoTypedTalk) {
    stage().ctrlTalk(1, 0, false, true);
    // With typing switched off, the whole text stands there before a single frame has run.
    EXPECT_EQ(talkText(), "Hello\nthere");
    EXPECT_FALSE(stage().isTalking);
    driver().stepFrames(10);
    EXPECT_EQ(talkText(), "Hello\nthere");
    ASSERT_EQ(driver().tap("TalkWindow/Tap"), "") << "the tap is bound as for a typed line";
    typeToEnd();
    EXPECT_EQ(talkText(), "Second line");
}

TEST_F(TalkWindowTest, AMissingTalkOrLineChangesNothing) {
    for (const auto& [talk, line] : {std::pair{99, 0}, std::pair{1, 2}, std::pair{1, -1}}) {
        engine::Log::startCapture();
        stage().ctrlTalk(talk, line, true, true);
        const std::string log = engine::Log::stopCapture();
        EXPECT_NE(log.find("ctrlTalk"), std::string::npos) << "talk " << talk << " line " << line;
        EXPECT_FALSE(shown("TalkWindow"));
        EXPECT_FALSE(shown("MaskObj"));
        EXPECT_TRUE(shown("FooterBtns"));
        EXPECT_EQ(stage().talkNum, 0);
        EXPECT_FALSE(stage().isTalking);
    }
    // The text form needs two numbers: x is not one, and the other two lists are too short.
    for (const Args& args : {Args{"x", "0"}, Args{"1"}, Args{}}) {
        stage().ctrlTalk(args);
        EXPECT_FALSE(shown("TalkWindow"));
    }
}

TEST_F(TalkWindowTest, AnAutomaticFadeWithoutAViewStartsTheNextTalkAfterTwiceItsSeconds) {
    fadeAtEveryTalkEnd();
    stage().ctrlTalk(2, 0, true, true);
    driver().stepFrame();
    ASSERT_EQ(driver().tap("TalkWindow/SkipBtn"), "");
    EXPECT_TRUE(eventPlayWhileFadeStarts);
    EXPECT_FALSE(stage().isEventPlay) << "the end of a talk clears it after its hook";
    EXPECT_FALSE(stage().keepStillFlg) << "the same for the still the hook meant to keep";
    EXPECT_TRUE(shown("MiddleObj/FadeInOut2(Clone)"));
    const int view = stage().viewNum;

    // Talk 2 asks for a fade of two seconds, which is two to black and two back. The next talk is
    // announced at 2.0 and begins at 4.0; the advances stop at 1.9 and 3.9 to show that neither
    // comes early.
    driver().advance(1.9);
    EXPECT_TRUE(stage().autoFadeNextTalks.empty());
    driver().advance(0.1);
    EXPECT_EQ(stage().autoFadeNextTalks, std::vector<int>{3}) << "the story hears of the next talk under the black";
    EXPECT_EQ(stage().viewNum, view);
    driver().advance(1.9);
    EXPECT_FALSE(stage().isTalking);
    driver().advance(0.1);
    EXPECT_TRUE(stage().isTalking);
    EXPECT_TRUE(shown("TalkWindow"));
    typeToEnd();
    EXPECT_EQ(talkText(), "Fade with view");
}

TEST_F(TalkWindowTest, AnAutomaticFadeWithAViewRebuildsThatViewUnderTheBlack) {
    fadeAtEveryTalkEnd();
    stage().ctrlTalk(3, 0, true, true);
    typeToEnd();
    ASSERT_EQ(driver().tap("TalkWindow/Tap"), "");
    EXPECT_EQ(stage().endTalks.back().endRow, (Args{"3", "", "1.5", "4", "4"}));
    EXPECT_TRUE(shown("MiddleObj/FadeInOut1.5(Clone)"));
    // The view may change only once the black covers it: still the old one at 1.45 seconds, view 4
    // at 1.55.
    driver().advance(1.45);
    EXPECT_NE(stage().viewNum, 4);
    driver().advance(0.1);
    EXPECT_EQ(stage().viewNum, 4);
    EXPECT_TRUE(stage().isSetView[4]);
    // Brings the total to 3.05 seconds, just past both halves of the fade, when talk 4 may begin.
    driver().advance(1.5);
    typeToEnd();
    EXPECT_EQ(talkText(), "After fade");
}

TEST_F(TalkWindowTest, AFadeThatIsNoNumberOrHasNoTalkToGoOnWithStartsNothing) {
    fadeAtEveryTalkEnd();
    // Talk 5 has abc where the seconds belong, and talk 8 names no talk to go on with. The five
    // seconds that follow give a fade started by mistake time to show itself.
    for (int talk : {5, 8}) {
        stage().ctrlTalk(talk, 0, true, true);
        typeToEnd();
        ASSERT_EQ(driver().tap("TalkWindow/Tap"), "");
        driver().advance(5);
        EXPECT_FALSE(stage().isTalking) << "talk " << talk;
        EXPECT_FALSE(shown("TalkWindow")) << "talk " << talk;
        EXPECT_TRUE(stage().autoFadeNextTalks.empty()) << "talk " << talk;
    }
    EXPECT_EQ(stage().endTalks[0].endRow, (Args{"5", "", "abc", "6", "x"}));
    EXPECT_FALSE(stage().isEventPlay);
}

TEST_F(TalkWindowTest, TextSpeedsByName) {
    // A talk has to be running, because typer() reaches the typer through the stage, which holds
    // it only during one.
    stage().ctrlTalk(1, 0, true, true);
    stage::TypingText& t = typer();
    // Each case follows the one before: a name that is no speed keeps the last one.
    const std::vector<std::pair<Args, float>> cases = {
        {{"high"}, t.fSpeedHigh}, {{"fast"}, t.fSpeedHigh}, {{"low"}, t.fSpeedLow}, {{}, t.fSpeedLow},
        {{""}, t.fSpeedB}};
    // Two names, high and fast, lead to the same speed. The empty list follows low, so it can be
    // seen to keep that speed.
    for (const auto& [args, expected] : cases) {
        engine::send(engine().find("SceneManager"), "setTextSpeedChange", args);
        EXPECT_EQ(t.fInterval, expected) << (args.empty() ? "(no argument)" : args[0]);
    }
}

TEST_F(TalkWindowTest, TheBackLogKeepsTheTenNewestLines) {
    manager().nameLabel->text = "木場 菜摘";
    // An entry is the name, a line break and the text, in which @ becomes a line break too.
    stage().setBackLog("a@b");
    EXPECT_EQ(stage().backLogList.back(), "木場 菜摘\r\na\nb");
    // With the entry above these make twelve. The cut to ten drops that entry and 0, which leaves
    // 1 at the front and 10 at the back.
    for (int i = 0; i < 11; ++i) stage().setBackLog(std::to_string(i));
    stage().removeBackLogText();
    ASSERT_EQ(stage().backLogList.size(), 10u);
    EXPECT_EQ(stage().backLogList.front(), "木場 菜摘\r\n1");
    EXPECT_EQ(stage().backLogList.back(), "木場 菜摘\r\n10");
}
