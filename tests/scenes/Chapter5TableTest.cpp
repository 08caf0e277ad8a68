#include <gtest/gtest.h>

#include <string>

#include "core/MyCSV.h"
#include "engine/media/Resources.h"

namespace {

constexpr std::size_t markerColumn = 6;
constexpr std::size_t musicColumn = 8;
constexpr std::size_t fadeColumn = 11;

// Chapter 5's talks are numbered by their place; the script opens every panel
// itself, so a fade would start the next talk too (after 27, an answer).
// Each interview's opening brings its prisoner's theme.
TEST(Chapter5Table, HoldsTalksOneToFortyNineWithNoFadeAndEachOpeningItsTheme) {
    bool ok = false;
    const std::string text = engine::readFileBytes(std::string(NIGHTCELL_SOURCE_ASSETS) + "/CSV/stg5.csv", ok);
    ASSERT_TRUE(ok);
    const MyLib::MyCSV::TalkBlocks blocks = MyLib::MyCSV::CSVLoadToList(text);
    ASSERT_EQ(blocks.size(), 49u);
    int expected = 1;
    for (const auto& [number, block] : blocks) {
        EXPECT_EQ(number, expected++);
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        ASSERT_GT(grid.rows(), 0u) << "talk " << number;
        EXPECT_EQ(grid.cell(grid.rows() - 1, markerColumn), "End") << "talk " << number;
        for (std::size_t line = 0; line < grid.rows(); ++line)
            EXPECT_EQ(grid.cell(line, fadeColumn), "") << "talk " << number << " line " << line;
    }
    const std::pair<int, const char*> openings[] = {{27, "bgm_chara1"}, {32, "bgm_chara2"}, {37, "bgm_chara3"}};
    for (const auto& [talk, theme] : openings) {
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(blocks.at(talk));
        EXPECT_EQ(grid.cell(0, musicColumn), theme) << "talk " << talk;
    }
}

}  // namespace
