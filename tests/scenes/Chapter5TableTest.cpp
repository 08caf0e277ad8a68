#include <gtest/gtest.h>

#include <utility>

#include "tests/scenes/TalkTableCheck.h"

namespace {

// Chapter 5's talks are numbered by their place; the script opens every panel
// itself, so a fade would start the next talk too (after 27, an answer).
// Each interview's opening brings its prisoner's theme.
TEST(Chapter5Table, HoldsTalksOneToFortyNineWithNoFadeAndEachOpeningItsTheme) {
    MyLib::MyCSV::TalkBlocks blocks;
    ASSERT_NO_FATAL_FAILURE(TalkTableCheck::read(5, blocks));
    ASSERT_NO_FATAL_FAILURE(TalkTableCheck::expectNumberedOneTo(blocks, 49));
    TalkTableCheck::expectNoFadeOnAnyLine(blocks);
    const std::pair<int, const char*> openings[] = {{27, "bgm_chara1"}, {32, "bgm_chara2"}, {37, "bgm_chara3"}};
    for (const auto& [talk, theme] : openings) {
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(blocks.at(talk));
        EXPECT_EQ(grid.cell(0, TalkTableCheck::musicColumn), theme) << "talk " << talk;
    }
}

}  // namespace
