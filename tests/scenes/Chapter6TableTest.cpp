#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/scenes/TalkTableCheck.h"

namespace {

MyLib::MyCSV::TalkBlocks chapterSixTalks() {
    MyLib::MyCSV::TalkBlocks blocks;
    TalkTableCheck::read(6, blocks);
    return blocks;
}

// Talks are numbered by their place, so none may be missing; the script starts
// every follow-up itself, so a fade would start the next talk a second time.
TEST(Chapter6Table, HoldsTalksOneToFiftyNineWithNoFade) {
    const MyLib::MyCSV::TalkBlocks blocks = chapterSixTalks();
    ASSERT_NO_FATAL_FAILURE(TalkTableCheck::expectNumberedOneTo(blocks, 59));
    TalkTableCheck::expectNoFadeOnAnyLine(blocks);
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
