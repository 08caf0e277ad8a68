#include <gtest/gtest.h>

#include <string>

#include "core/MyCSV.h"
#include "engine/media/Resources.h"

namespace {

constexpr std::size_t markerColumn = 6;
constexpr std::size_t fadeColumn = 11;

// Chapter 4's talks are numbered by their place, so none may be missing; the
// script starts every follow-up itself, so a fade in the table would start the
// next talk a second time.
TEST(Chapter4Table, HoldsTalksOneToFortyThreeWithNoFade) {
    bool ok = false;
    const std::string text = engine::readFileBytes(std::string(NIGHTCELL_SOURCE_ASSETS) + "/CSV/stg4.csv", ok);
    ASSERT_TRUE(ok);
    const MyLib::MyCSV::TalkBlocks blocks = MyLib::MyCSV::CSVLoadToList(text);
    ASSERT_EQ(blocks.size(), 43u);
    int expected = 1;
    for (const auto& [number, block] : blocks) {
        EXPECT_EQ(number, expected++);
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        ASSERT_GT(grid.rows(), 0u) << "talk " << number;
        EXPECT_EQ(grid.cell(grid.rows() - 1, markerColumn), "End") << "talk " << number;
        for (std::size_t line = 0; line < grid.rows(); ++line)
            EXPECT_EQ(grid.cell(line, fadeColumn), "") << "talk " << number << " line " << line;
    }
}

}  // namespace
