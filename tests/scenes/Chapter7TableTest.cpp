/*
 * Checks chapter 7's talk table as plain text, without starting the game. One helper reads the CSV
 * from the source assets and splits it into talk blocks by number, and each test turns those
 * blocks into grids and checks cells by zero-based row and column. Between them the tests hold the
 * fades that chain talks, the room in the talk window, and the line counts that staged effects
 * rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/MyCSV.h"
#include "engine/media/Resources.h"

namespace {

constexpr std::size_t markerColumn = 6;
constexpr std::size_t soundColumn = 9;
constexpr std::size_t fadeColumn = 11;
constexpr std::size_t viewColumn = 13;

// A failed read is recorded as a failure but does not stop here, so whatever text came back is
// still parsed. The two tests that count 62 blocks stop on a short table themselves.
MyLib::MyCSV::TalkBlocks chapterSevenTalks() {
    bool ok = false;
    const std::string text = engine::readFileBytes(std::string(NIGHTCELL_SOURCE_ASSETS) + "/CSV/stg7.csv", ok);
    EXPECT_TRUE(ok);
    return MyLib::MyCSV::CSVLoadToList(text);
}

// The routes chain through the table's fades; every talk whose end the chapter
// handles itself (the water, the run to the door, the panels, the boat) must
// not fade, or the next talk would start twice or out of turn.
TEST(Chapter7Table, ChainsTheRouteTalksByFadeAndNoOtherTalk) {
    // Key is the talk whose last line fades, value the exact text its view column must hold. Talk
    // 31 needs fade "1" and view "3"; talk 34 needs the fade with an empty view cell.
    const std::map<int, std::string> chained{
        {31, "3"}, {32, "14"}, {34, ""}, {36, ""}, {37, ""},
        {39, "3"}, {40, "15"}, {42, ""}, {44, "17"}, {45, ""},
        {47, "3"}, {48, "16"}, {50, ""}, {52, ""}, {53, "17"},
    };
    const MyLib::MyCSV::TalkBlocks blocks = chapterSevenTalks();
    ASSERT_EQ(blocks.size(), 62u);
    int expected = 1;
    for (const auto& [number, block] : blocks) {
        // With 62 blocks and this count from 1, the numbers must run 1 to 62 in order without a
        // gap.
        EXPECT_EQ(number, expected++);
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        // Must come before the subtraction below: with zero rows the unsigned `last` would wrap to
        // a huge index.
        ASSERT_GT(grid.rows(), 0u) << "talk " << number;
        const std::size_t last = grid.rows() - 1;
        EXPECT_EQ(grid.cell(last, markerColumn), "End") << "talk " << number;
        for (std::size_t line = 0; line < last; ++line)
            EXPECT_EQ(grid.cell(line, fadeColumn), "") << "talk " << number << " line " << line;
        const auto chain = chained.find(number);
        if (chain == chained.end()) {
            EXPECT_EQ(grid.cell(last, fadeColumn), "") << "talk " << number << " must not fade";
            continue;
        }
        EXPECT_EQ(grid.cell(last, fadeColumn), "1") << "talk " << number << " chains into " << number + 1;
        EXPECT_EQ(grid.cell(last, viewColumn), chain->second) << "talk " << number;
    }
}

// Counts code points: bytes of the form 10xxxxxx continue a character and are skipped. A
// full-width kana takes three bytes, of which one is counted.
std::size_t characters(const std::string& utf8) {
    std::size_t count = 0;
    for (const unsigned char byte : utf8) count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The window holds three lines of eighteen full-width characters.
TEST(Chapter7Table, EveryLineFitsTheWindow) {
    constexpr std::size_t windowLines = 3;
    constexpr std::size_t lineWidth = 18;
    for (const auto& [number, block] : chapterSevenTalks()) {
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        for (std::size_t line = 0; line < grid.rows(); ++line) {
            const std::string& text = grid.cell(line, 0);
            std::size_t rows = 0;
            // '@' breaks a line. For "ab@c" start goes 0, 3, 5 and rows ends at 2. The `<=` makes
            // a trailing '@' count as one more, empty row.
            for (std::size_t start = 0; start <= text.size(); ++rows) {
                // Without a further '@' find gives npos, which min turns into the end of the text.
                const std::size_t end = std::min(text.find('@', start), text.size());
                EXPECT_LE(characters(text.substr(start, end - start)), lineWidth) << "talk " << number << ": " << text;
                start = end + 1;
            }
            EXPECT_LE(rows, windowLines) << "talk " << number << ": " << text;
        }
    }
}

// The staged lines need their talks long enough to reach them.
TEST(Chapter7Table, StagedTalksReachTheirStagedLines) {
    const MyLib::MyCSV::TalkBlocks blocks = chapterSevenTalks();
    ASSERT_EQ(blocks.size(), 62u);
    const std::pair<int, std::size_t> leastLines[] = {{32, 10}, {40, 10}, {48, 10}, {34, 4},
                                                       {42, 4},  {50, 4},  {38, 15}};
    for (const auto& [talk, lines] : leastLines)
        EXPECT_GE(MyLib::MyCSV::SplitCsvGrid(blocks.at(talk)).rows(), lines) << "talk " << talk;
    for (int shock : {34, 42, 50})
        EXPECT_EQ(MyLib::MyCSV::SplitCsvGrid(blocks.at(shock)).cell(2, soundColumn), "biribiri") << "talk " << shock;
}

}  // namespace
