#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/TalkTableCheck.h"

namespace {

// Chapter 3's talk table as the game reads it: block N is talk N.
class Chapter3Table : public testing::Test {
protected:
    void SetUp() override { TalkTableCheck::read(3, blocks_); }

    MyLib::MyCSV::Grid talk(int n) const { return MyLib::MyCSV::SplitCsvGrid(blocks_.at(n)); }

    MyLib::MyCSV::TalkBlocks blocks_;
};

TEST_F(Chapter3Table, HoldsTalksOneToThirtyNineInOrder) {
    TalkTableCheck::expectNumberedOneTo(blocks_, 39);
}

// Staged lines must exist; a close-up's buttons live only while line 0 shows.
TEST_F(Chapter3Table, TalksAreLongOrShortWhereThePlayNeedsIt) {
    struct Need {
        int talk;
        std::size_t fewestLines;
        std::size_t mostLines;
    };
    const Need needs[] = {
        {7, 12, 99},  // line 11 takes the key away
        {16, 5, 99},  // line 4 shows the blanket over the dummy
        {11, 1, 1},   // the combine button is on it
        {34, 1, 1},   // the use button is on it
    };
    for (const Need& need : needs) {
        const std::size_t lines = talk(need.talk).rows();
        EXPECT_GE(lines, need.fewestLines) << "talk " << need.talk;
        EXPECT_LE(lines, need.mostLines) << "talk " << need.talk;
    }
}

// The chapter itself chains 5 into 6 and 13 into 14; a fade in the table
// would start the next talk a second time.
TEST_F(Chapter3Table, NoTalkChainsThroughTheTable) {
    for (const auto& [number, block] : blocks_) {
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        EXPECT_EQ(grid.cell(grid.rows() - 1, TalkTableCheck::fadeColumn), "") << "talk " << number;
    }
}

}  // namespace
