#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/MyCSV.h"
#include "engine/media/Resources.h"

// A chapter's talk table as the game reads it: block N is talk N.
namespace TalkTableCheck {

// Columns of a talk line the chapters' play depends on.
inline constexpr std::size_t markerColumn = 6;
inline constexpr std::size_t musicColumn = 8;
inline constexpr std::size_t fadeColumn = 11;

inline void read(int chapter, MyLib::MyCSV::TalkBlocks& blocks) {
    bool ok = false;
    const std::string text = engine::readFileBytes(
        std::string(NIGHTCELL_SOURCE_ASSETS) + "/CSV/stg" + std::to_string(chapter) + ".csv", ok);
    ASSERT_TRUE(ok);
    blocks = MyLib::MyCSV::CSVLoadToList(text);
}

// Talks are numbered by their place from 1 to `count`, each ending on the end marker.
inline void expectNumberedOneTo(const MyLib::MyCSV::TalkBlocks& blocks, std::size_t count) {
    ASSERT_EQ(blocks.size(), count);
    int expected = 1;
    for (const auto& [number, block] : blocks) {
        EXPECT_EQ(number, expected++);
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        ASSERT_GT(grid.rows(), 0u) << "talk " << number;
        EXPECT_EQ(grid.cell(grid.rows() - 1, markerColumn), "End") << "talk " << number;
    }
}

// Where the script starts every follow-up itself, a fade on any line would start the next talk a second time.
inline void expectNoFadeOnAnyLine(const MyLib::MyCSV::TalkBlocks& blocks) {
    for (const auto& [number, block] : blocks) {
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        for (std::size_t line = 0; line < grid.rows(); ++line)
            EXPECT_EQ(grid.cell(line, fadeColumn), "") << "talk " << number << " line " << line;
    }
}

}  // namespace TalkTableCheck
