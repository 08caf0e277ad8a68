#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/MyCSV.h"
#include "engine/media/Resources.h"

namespace {

constexpr std::size_t markerColumn = 6;
constexpr std::size_t fadeColumn = 11;

MyLib::MyCSV::TalkBlocks chapterSixTalks() {
    bool ok = false;
    const std::string text = engine::readFileBytes(std::string(NIGHTCELL_SOURCE_ASSETS) + "/CSV/stg6.csv", ok);
    EXPECT_TRUE(ok);
    return MyLib::MyCSV::CSVLoadToList(text);
}

// Talks are numbered by their place, so none may be missing; the script starts
// every follow-up itself, so a fade would start the next talk a second time.
TEST(Chapter6Table, HoldsTalksOneToFiftyNineWithNoFade) {
    const MyLib::MyCSV::TalkBlocks blocks = chapterSixTalks();
    ASSERT_EQ(blocks.size(), 59u);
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

// The fence of each cell opens and shuts on fixed lines, so the cell talks
// must reach them; the item talks carry the close-up's buttons on their only line.
TEST(Chapter6Table, CellTalksReachTheirStagedLinesAndItemTalksAreOneLine) {
    const std::map<int, std::size_t> leastLines = {{44, 41}, {46, 37}, {48, 41}};
    const int itemTalks[] = {30, 31, 34, 39, 51};
    const MyLib::MyCSV::TalkBlocks blocks = chapterSixTalks();
    for (const auto& [talk, least] : leastLines) {
        ASSERT_TRUE(blocks.count(talk));
        EXPECT_GE(MyLib::MyCSV::SplitCsvGrid(blocks.at(talk)).rows(), least) << "talk " << talk;
    }
    for (int talk : itemTalks) {
        ASSERT_TRUE(blocks.count(talk));
        EXPECT_EQ(MyLib::MyCSV::SplitCsvGrid(blocks.at(talk)).rows(), 1u) << "talk " << talk;
    }
}

}  // namespace
