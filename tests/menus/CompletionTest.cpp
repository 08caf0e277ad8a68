/*
 * Checks the completion screen from the percentage calculation up to leaving the scene. The first
 * group calls the static calcPercent() directly, with no scene. The others store progress strings,
 * launch the game and go to Completion, where the labels, the ticket halves and the next scene are
 * read. The strings hold one character per item, and only '1' counts as found.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/script/Send.h"
#include "menus/CompManager.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

struct PercentCase {
    const char* flags;
    const char* percent;
};

class CalcPercentTest : public testing::TestWithParam<PercentCase> {};

// Each '1' is worth 100 divided by the string's length. "10000000" gives 12.5, which must become
// 13, and "1x2-01" has two marks among six characters, so 33.
TEST_P(CalcPercentTest, TheShareOfMarksRoundsHalfAwayFromZero) {
    EXPECT_EQ(CompManager::calcPercent(GetParam().flags), GetParam().percent) << GetParam().flags;
}

// Six steps of 100/6 in single precision add up just short of 100.
INSTANTIATE_TEST_SUITE_P(
    Flags, CalcPercentTest,
    testing::Values(PercentCase{"", "0"}, PercentCase{"000000", "0"}, PercentCase{"100000", "17"},
                    PercentCase{"010100", "33"}, PercentCase{"111000", "50"}, PercentCase{"111100", "67"},
                    PercentCase{"111110", "83"}, PercentCase{"111111", "100"}, PercentCase{"0000000000", "0"},
                    PercentCase{"1111111000", "70"}, PercentCase{"1111111111", "100"},
                    PercentCase{"1x2-01", "33"}, PercentCase{"11111111", "100"}, PercentCase{"10000000", "13"}));

const std::string archiveLabel = "UI Root/Screen/goArchivePercent";
const std::string endingLabel = "UI Root/Screen/goEndingPercent";

class CompletionTest : public MenuSceneTest {
protected:
    CompManager& completion() { return *sceneManager()->getComponent<CompManager>(); }

    void openWith(const char* archive, const char* endings) {
        prefs().setInt("FirstKidou", 1);
        // A null pointer leaves the pref unset, which is a different case from storing a string of
        // zeros.
        if (archive != nullptr) prefs().setString("ArchiveItem", archive);
        if (endings != nullptr) prefs().setString("ClearEndingNum", endings);
        launch();
        goTo("Completion");
    }

    // Which of the six halves are shown, as '0'/'1' for pieces 1 to 6.
    std::string halvesShown() {
        std::string shownHalves;
        // The order is left before right, ticket by ticket, so "100100" means the left half of
        // ticket 1 and the right half of ticket 2.
        for (int ticket = 1; ticket <= 3; ++ticket) {
            for (const char* half : {"left", "right"})
                shownHalves += shown("UI Root/Screen/goTicket" + std::to_string(ticket) + "/" + half) ? '1' : '0';
        }
        return shownHalves;
    }
};

// Archive strings normally have six marks and ending strings ten. "011" is padded to six, so two
// marks give 33 and the halves 011000. "1111110" is longer, so six marks of 100/7 give 85.7, shown
// as 86, and the six halves follow its first six marks.
struct ScreenCase {
    const char* archive;
    const char* endings;
    const char* archivePercent;
    const char* endingPercent;
    const char* halves;
};

class CompletionScreenTest : public CompletionTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(CompletionScreenTest, PercentagesAndTicketHalvesFollowTheStoredProgress) {
    const ScreenCase& c = GetParam();
    openWith(c.archive, c.endings);
    EXPECT_TRUE(audio().isPlaySound("bgm_gallery"));
    EXPECT_EQ(driver().labelText(archiveLabel), c.archivePercent);
    EXPECT_EQ(driver().labelText(endingLabel), c.endingPercent);
    EXPECT_EQ(halvesShown(), c.halves);
}

// A stored string shorter than its length counts its missing marks as not
// found; a longer one counts every mark with the step of its own length.
INSTANTIATE_TEST_SUITE_P(
    Progress, CompletionScreenTest,
    testing::Values(ScreenCase{"000000", "0000000000", "0", "0", "000000"},
                    ScreenCase{"100100", "1111111000", "33", "70", "100100"},
                    ScreenCase{"111111", "1111111111", "100", "100", "111111"},
                    ScreenCase{"011", "1", "33", "10", "011000"},
                    ScreenCase{"1111110", nullptr, "86", "0", "111111"},
                    ScreenCase{nullptr, nullptr, "0", "0", "000000"}));

TEST_F(CompletionTest, TheBackButtonLeavesForTheTitleOnce) {
    openWith("111111", "1111111111");
    ASSERT_EQ(driver().tap("BackBtn"), "");
    EXPECT_TRUE(completion().bMoveSceneFlg);
    EXPECT_TRUE(shown("UI Root/GoAllNonActive"));
    // This second request arrives while the scene is already being left, and the first one, for
    // the title, must win.
    engine::send(sceneManager(), "startScene", engine::Args{"Gallery"});
    ASSERT_TRUE(leftFor("Title", 2.5));
}

}  // namespace

namespace {

// The chapter is cleared + 1 but at most 7: 3 gives 4, 6 gives 7, and 7 and 12 stay at 7.
struct GameStartCase {
    int cleared;
    int chapter;
};

class CompletionGameStartTest : public CompletionTest, public testing::WithParamInterface<GameStartCase> {};

// No button sends it, but a stored chapter beyond the last must not start a game scene with no script.
TEST_P(CompletionGameStartTest, LeavingForTheGamePlaysTheChapterAfterTheHighestCleared) {
    openWith("000000", "0000000000");
    // Stored only after the screen is open, so the test passes only if the manager reads the pref
    // when it leaves and not when it starts.
    prefs().setInt("ClearStgNum", GetParam().cleared);
    engine::send(sceneManager(), "startScene", engine::Args{"Game"});
    ASSERT_TRUE(leftFor("Game", 2.5));
    EXPECT_EQ(app().iStgNum, GetParam().chapter);
}

INSTANTIATE_TEST_SUITE_P(Chapters, CompletionGameStartTest,
                         testing::Values(GameStartCase{0, 1}, GameStartCase{3, 4}, GameStartCase{6, 7},
                                         GameStartCase{7, 7}, GameStartCase{12, 7}));

}  // namespace
