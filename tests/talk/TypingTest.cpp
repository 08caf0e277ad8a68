/*
 * Steps the talk stage frame by frame and checks how a line of text appears on its label: which
 * texts it passes through, how many frames lie between characters, and what a skip or a second
 * talk does to a line still typing. Each test starts a talk with ctrlTalk, and the fixture's
 * helpers then step the driver and compare talkText() with the text they last saw. The busy flag
 * of the stage's typing text tells them when a line is done.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/script/Send.h"
#include "stage/GameManager.h"
#include "stage/TypingText.h"

using engine::Args;

namespace {

constexpr int aTalk = 6;         // "A@B"
constexpr int japaneseTalk = 7;  // "日本語のテキスト"
constexpr int threeLineTalk = 2;

// The code points of a UTF-8 text, each as its bytes.
std::vector<std::string> codePoints(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        // Bytes of the form 10xxxxxx continue a character, so next moves past them: "日" has three
        // bytes, and i goes from 0 to 3.
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        points.push_back(text.substr(i, next - i));
        i = next;
    }
    return points;
}

}  // namespace

class TypingTest : public StageTest {
protected:
    // Also false while the stage has no typing text at all.
    bool typing() { return stage().typingText && stage().typingText->bTypingBusy; }

    // Every text the label shows while the line types, in order.
    std::vector<std::string> labelsWhileTyping() {
        std::vector<std::string> seen;
        for (int frame = 0; frame < 1200; ++frame) {
            // Only changes are recorded. An empty list compares as an empty label, so the blank
            // time before the first character adds no entry.
            if (talkText() != (seen.empty() ? std::string() : seen.back())) seen.push_back(talkText());
            // Checked after the recording, so the last text is kept even if the busy flag falls in
            // the same frame. A line that has shown nothing yet does not count as finished.
            if (!seen.empty() && !typing()) break;
            driver().stepFrame();
        }
        return seen;
    }

    // Frames between the next characters that appear, counted from the next
    // one, so that the count starts on a character.
    std::vector<int> framesPerCharacter(int characters) {
        std::vector<int> gaps;
        std::string last = talkText();
        int frames = 0;
        bool counting = false;
        // The step limit ends the wait if typing stops early. The list is then shorter than asked
        // for, and the caller's comparison fails.
        for (int step = 0; step < 600 && static_cast<int>(gaps.size()) < characters; ++step) {
            driver().stepFrame();
            ++frames;
            if (talkText() == last) continue;
            if (counting) gaps.push_back(frames);
            counting = true;
            frames = 0;
            last = talkText();
        }
        return gaps;
    }
};

TEST_F(TypingTest, AnAtMarkTypesAsALineBreakAndTheTextStaysWhenDone) {
    stage().ctrlTalk(aTalk, 0, true, true);
    EXPECT_EQ(labelsWhileTyping(), (std::vector<std::string>{"A", "A\n", "A\nB"}));
    driver().stepFrames(30);
    EXPECT_FALSE(typing());
    EXPECT_EQ(talkText(), "A\nB");
}

TEST_F(TypingTest, JapaneseTypesOneWholeCharacterAtATime) {
    const std::string text = "日本語のテキスト";
    std::vector<std::string> expected;
    std::string shown;
    // The += yields the whole text so far, so each entry is one character longer than the one
    // before.
    for (const std::string& point : codePoints(text)) expected.push_back(shown += point);
    stage().ctrlTalk(japaneseTalk, 0, true, true);
    EXPECT_EQ(labelsWhileTyping(), expected);
}

TEST_F(TypingTest, TheSecondsPerCharacterAreRunsOfTheTypingRoutine) {
    // At 60 frames a second a run adds one frame's time: 0.01 s types every
    // frame, 0.03 s every fourth (two runs two frames apart).
    for (const auto& [interval, frames] : {std::pair{0.01f, 1}, std::pair{0.03f, 4}}) {
        stage().ctrlTalk(japaneseTalk, 0, true, true);
        stage().typingText->fInterval = interval;
        driver().stepFrames(2);
        EXPECT_EQ(framesPerCharacter(3), (std::vector<int>(3, frames))) << interval << " s";
        // Ends the line before the next round, because a talk started while a line types would
        // only hurry it.
        stage().ctrlSkip(stage().endRowOf(japaneseTalk, 0));
    }
}

TEST_F(TypingTest, ATalkStartedRightAfterASkipTypesAtTheNormalSpeed) {
    stage().onEndTalk = [](TalkStage& s, const Args&) { s.ctrlTalk(japaneseTalk, 0, true, true); };
    stage().ctrlTalk(threeLineTalk, 0, true, true);
    driver().stepFrames(8);
    ASSERT_TRUE(typing());
    ASSERT_EQ(driver().tap("TalkWindow/SkipBtn"), "");
    // A second chain would put extra characters between those of the first and make some gaps
    // shorter than four frames.
    EXPECT_EQ(framesPerCharacter(4), (std::vector<int>(4, 4))) << "one typing chain, not two";
}

TEST_F(TypingTest, ANewTalkWhileALineTypesOnlyHurriesIt) {
    stage().ctrlTalk(aTalk, 0, true, true);
    driver().stepFrames(4);
    ASSERT_TRUE(typing());
    const std::string before = talkText();
    stage().ctrlTalk(japaneseTalk, 0, true, true);
    EXPECT_EQ(stage().typingText->fInterval, stage().typingText->fSpeedA);
    EXPECT_EQ(talkText(), before);
    driver().advanceUntil([&] { return !typing(); }, 2);
    EXPECT_EQ(talkText(), "A\nB") << "the typing line finishes; the new talk does not start";
}
