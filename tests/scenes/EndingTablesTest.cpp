#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MyCSV.h"
#include "engine/media/Resources.h"

namespace {

constexpr std::size_t endingFadeColumn = 11;
constexpr std::size_t endingViewColumn = 13;

MyLib::MyCSV::TalkBlocks talksOf(int ending) {
    bool ok = false;
    const std::string text = engine::readFileBytes(
        std::string(NIGHTCELL_SOURCE_ASSETS) + "/CSV/ED" + std::to_string(ending) + ".csv", ok);
    EXPECT_TRUE(ok) << "ending " << ending;
    return MyLib::MyCSV::CSVLoadToList(text);
}

MyLib::MyCSV::Grid lastRowsOf(const MyLib::MyCSV::TalkBlocks& talks, int talk) {
    const auto found = talks.find(talk);
    return found == talks.end() ? MyLib::MyCSV::Grid() : MyLib::MyCSV::SplitCsvGrid(found->second);
}

std::string lastFade(const MyLib::MyCSV::TalkBlocks& talks, int talk) {
    const MyLib::MyCSV::Grid grid = lastRowsOf(talks, talk);
    return grid.rows() == 0 ? "(no talk)" : grid.cell(grid.rows() - 1, endingFadeColumn);
}

struct ClosingTalks {
    int ending;
    std::vector<int> talks;  // must end without a fade
    std::vector<int> chained;  // must lead on by one
};

// A fade on a talk that starts the close or an event would start a second
// talk under the logo or beside the event's own.
class EndingTableTest : public testing::TestWithParam<ClosingTalks> {};

TEST_P(EndingTableTest, ClosingTalksEndWithoutAFadeAndChainedTalksLeadOn) {
    const ClosingTalks& c = GetParam();
    const MyLib::MyCSV::TalkBlocks talks = talksOf(c.ending);
    for (int talk : c.talks) EXPECT_EQ(lastFade(talks, talk), "") << "talk " << talk;
    for (int talk : c.chained) EXPECT_NE(lastFade(talks, talk), "") << "talk " << talk;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTableTest,
    testing::Values(ClosingTalks{1, {1}, {}}, ClosingTalks{2, {1}, {}}, ClosingTalks{3, {2}, {1}},
                    ClosingTalks{4, {2}, {1}}, ClosingTalks{5, {2}, {1}}, ClosingTalks{6, {3}, {1, 2}},
                    ClosingTalks{7, {2}, {1}}, ClosingTalks{8, {1}, {}}, ClosingTalks{9, {4}, {1, 2, 3}},
                    ClosingTalks{10, {1, 2, 3, 5, 6, 9, 10, 57}, {4, 7, 8}}),
    [](const auto& info) { return "Ending" + std::to_string(info.param.ending); });

// The route's footer has no moves on view 16; a move elsewhere could start a
// scare that the true ending has no talk for.
TEST(TrueEndingTable, HasTalkFiftySevenAndNeverLeavesViewSixteen) {
    const MyLib::MyCSV::TalkBlocks talks = talksOf(10);
    ASSERT_EQ(talks.size(), 57u);
    for (const auto& [number, block] : talks) {
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        for (std::size_t line = 0; line < grid.rows(); ++line) {
            const std::string view = grid.cell(line, endingViewColumn);
            EXPECT_TRUE(view.empty() || view == "16") << "talk " << number << " line " << line << ": " << view;
        }
    }
    EXPECT_GE(lastRowsOf(talks, 1).rows(), 5u) << "line 4 shows the padlock";
    EXPECT_GE(lastRowsOf(talks, 3).rows(), 10u) << "lines 8 and 9 stage the padlock";
}

}  // namespace
