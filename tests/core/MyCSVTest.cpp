/*
 * Checks the CSV reader from a single line up to a whole table. A table is cut into numbered talks
 * at its Next and End markers, the talks are kept in the static talkBlocks, and one talk is then
 * cut into a grid of cells. The line ends differ between these steps: table rows end in CR LF,
 * while the rows inside a talk end in a lone CR. The line splitter is also compared with a regex
 * run over the same text, by a table of cases and then over every short text of a small alphabet.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/MyCSV.h"

namespace {

using MyLib::MyCSV;
using Cells = std::vector<std::string>;

// Rows as the assets store them: each one followed by CR LF.
std::string crlf(std::initializer_list<std::string_view> rows) {
    std::string text;
    // The last row gets its line end too, which matters because the table reader ignores a last
    // line without one.
    for (std::string_view row : rows) text.append(row).append("\r\n");
    return text;
}

// The cell pattern run through a backtracking regex matcher: a slow reference to
// check the hand-written reader against, for short texts only.
Cells cellsByPattern(const std::string& line) {
    // The alternatives are tried in order: an empty cell in front of a comma or line-end
    // character, a quoted cell with its inside in group 2, and a plain run in group 3. One
    // following comma is swallowed. The look-ahead needs a character to see, so "a," gives just
    // "a" and no empty cell at the end.
    static const std::regex pattern(R"re(((?=[,\r\n])|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
    Cells cells;
    // After an empty match on a line-end character the iterator moves on by one, so each such
    // character gives one empty cell: CR LF gives two.
    for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) {
        const std::smatch& match = *it;
        // An empty cell matched neither group, and the text of an unmatched group is empty.
        cells.push_back(match[2].matched ? match[2].str() : match[3].str());
    }
    return cells;
}

struct LineCase {
    const char* what;
    std::string line;
    Cells cells;
};

TEST(MyCSVTest, SplitCsvLineCutsCellsByTheCellRule) {
    // An example of the quote rule: in "ab""c followed by CR, the opening quote first takes in the
    // pair and all the rest, then finds no closing quote. It falls back to the pair's first quote
    // as the closing one, which gives ab, then the plain run "c, then the empty cell of the CR.
    const LineCase cases[] = {
        {"empty text", "", {}},
        {"an empty cell between two commas", "a,,b", {"a", "", "b"}},
        {"a leading comma", ",a", {"", "a"}},
        {"a trailing comma at the end of the text adds nothing", "a,", {"a"}},
        {"a lone comma", ",", {""}},
        {"the carriage return adds an empty cell", "a,b\r", {"a", "b", ""}},
        {"a trailing comma before the carriage return", "a,\r", {"a", ""}},
        {"each line end is an empty cell", "a\r\nb", {"a", "", "", "b"}},
        {"a quoted comma stays in its cell", "\"x,y\",z\r", {"x,y", "z", ""}},
        {"doubled quotes stay doubled", "\"x\"\"y\"", {"x\"\"y"}},
        {"two quotes alone are a run of two quotes", "\"\",a", {"\"\"", "a"}},
        {"four quotes hold one pair", "\"\"\"\"", {"\"\""}},
        {"text after the closing quote is a cell of its own", "\"ab\"cd,e", {"ab", "cd", "e"}},
        {"an unterminated quote is a plain run", "\"abc\r", {"\"abc", ""}},
        {"an unclosed cell closes at its last pair", "\"a\"\"", {"a", "\""}},
        {"the last pair closes a cell left open before the line end",
         "\"ab\"\"c\r",
         {"ab", "\"c", ""}},
        {"a quote inside a plain cell is kept", "a\"b,c", {"a\"b", "c"}},
        {"a quoted cell may cross a line end", "\"a\rb\",c", {"a\rb", "c"}},
        {"spaces are part of the cell", " Next ,x", {" Next ", "x"}},
        {"Japanese text",
         "こんにちは,\"はい、そう「,」\"\r",
         {"こんにちは", "はい、そう「,」", ""}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MyCSV::SplitCsvLine(c.line), c.cells);
        EXPECT_EQ(cellsByPattern(c.line), c.cells) << "the table itself disagrees with the pattern";
    }
}

TEST(MyCSVTest, SplitCsvLineAgreesWithThePatternOnEveryShortText) {
    const std::string alphabet = "a,\"\r\n";
    std::vector<std::string> texts{""};  // every text of up to six characters
    // The list grows while it is being read, so it is walked by index; push_back may move the
    // elements. Texts are added in order of length, so the loop can stop at the first one of six
    // characters.
    for (std::size_t from = 0; texts[from].size() < 6; ++from) {
        for (char c : alphabet) texts.push_back(texts[from] + c);
    }
    // 1 + 5 + 25 + 125 + 625 + 3125 + 15625, the number of texts of each length from 0 to 6 over
    // five characters.
    ASSERT_EQ(texts.size(), 19531u);
    for (const std::string& text : texts) {
        // An ASSERT, so the first mismatch ends the run instead of being followed by thousands
        // more. PrintToString makes the CR and LF in the text visible.
        ASSERT_EQ(MyCSV::SplitCsvLine(text), cellsByPattern(text))
            << "text: " << testing::PrintToString(text);
    }
}

TEST(MyCSVTest, AVeryLongQuotedCellIsOneCell) {
    const std::string content(1'000'000, 'x');
    EXPECT_EQ(MyCSV::SplitCsvLine("\"" + content + "\",End\r"), (Cells{content, "End", ""}));
    // With no closing quote, the opening one is an ordinary character and stays in the cell.
    const std::string open = "\"" + content;
    EXPECT_EQ(MyCSV::SplitCsvLine(open + "\r"), (Cells{open, ""})) << "unterminated";
}

struct BlockCase {
    const char* what;
    std::string table;
    // Keyed by talk number, counted from 1; each value holds the rows of the talk, each ended by a
    // CR.
    MyCSV::TalkBlocks talks;
};

TEST(MyCSVTest, SplitCsvGridForListCutsTheTableIntoTalks) {
    // Each marker cell adds its row to the open talk, and End then closes it. With the rows a,Next
    // and b,End,End and c,End, the first End closes talk 1 with rows a and b, the second closes
    // talk 2 with row b alone, and row c becomes talk 3.
    const BlockCase cases[] = {
        {"Next, Next, End make one talk; the next End row another",
         crlf({"a,Next", "b,Next", "c,End", "d,End"}),
         {{1, "a,Next\rb,Next\rc,End\r"}, {2, "d,End\r"}}},
        {"a header row is ignored and does not shift the numbering",
         crlf({"text,chara,Next/End", "a,End", "b,End"}),
         {{1, "a,End\r"}, {2, "b,End\r"}}},
        {"End in two cells closes two talks, the second one the row alone",
         crlf({"a,Next", "b,End,End", "c,End"}),
         {{1, "a,Next\rb,End,End\r"}, {2, "b,End,End\r"}, {3, "c,End\r"}}},
        {"Next then End in one row puts the row in twice",
         crlf({"Next,End"}),
         {{1, "Next,End\rNext,End\r"}}},
        {"a quoted marker is compared without its quotes",
         crlf({"\"x,End\",\"Next\"", "\"y\",\"End\""}),
         {{1, "\"x,End\",\"Next\"\r\"y\",\"End\"\r"}}},
        {"the last written column is examined", crlf({"a,b,End"}), {{1, "a,b,End\r"}}},
        {"a marker must match exactly", crlf({"a, End", "b,end", "c,Next ", "d,\"\"End"}), {}},
        {"a table without End rows has no talks", crlf({"a,Next", "b,Next"}), {}},
        {"Next rows after the last End row are lost", crlf({"a,End", "b,Next"}), {{1, "a,End\r"}}},
        {"a last line without a line end is ignored", crlf({"a,End"}) + "b,End", {{1, "a,End\r"}}},
        {"without a carriage return the last cell is not examined", "a,End\n", {}},
        {"a carriage return alone does not end a line",
         crlf({"a,End"}) + "b,End\r",
         {{1, "a,End\r"}}},
        {"an empty table", "", {}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MyCSV::SplitCsvGridForList(c.table), c.talks);
        // The result is left in the static table as well, and nothing of the case before may
        // remain in it.
        EXPECT_EQ(MyCSV::talkBlocks, c.talks);
    }
}

TEST(MyCSVTest, AReloadRefillsTheSameTable) {
    // A reference to the shared table, not a copy: whoever needs the talks after another load has
    // to copy them first.
    const MyCSV::TalkBlocks& kept = MyCSV::CSVLoadToList(crlf({"a,End", "b,End", "c,End"}));
    ASSERT_EQ(kept.size(), 3u);
    MyCSV::CSVLoadToList(crlf({"z,End"}));
    EXPECT_EQ(kept, (MyCSV::TalkBlocks{{1, "z,End\r"}}))
        << "the kept table shows the latest load only";
    EXPECT_EQ(&kept, &MyCSV::talkBlocks);
}

TEST(MyCSVTest, ALineFeedOnlyTableGivesUnusableBlocks) {
    // The extra x column keeps the markers out of the last cell, which is not examined when there
    // is no CR. The line feeds vanish and no CR takes their place, so the block has no row end and
    // the grid below gets no rows.
    const MyCSV::TalkBlocks& talks = MyCSV::CSVLoadToList("a,Next,x\nb,End,x\n");
    ASSERT_EQ(talks, (MyCSV::TalkBlocks{{1, "a,Next,xb,End,x"}})) << "rows run together";
    const MyCSV::Grid grid = MyCSV::SplitCsvGrid(talks.at(1));
    EXPECT_EQ(grid.rows(), 0u);
    EXPECT_EQ(grid.cell(0, 0), "");
}

struct GridCase {
    const char* what;
    std::string block;
    std::vector<Cells> grid;  // rows of equal width
};

TEST(MyCSVTest, SplitCsvGridCutsABlockIntoCells) {
    // The block is cut at each CR first, and the first piece sets the width. The piece "a,b," has
    // two cells, as a comma at the end of a text adds none, so the grid is two wide and the e of
    // the next row is dropped.
    const GridCase cases[] = {
        {"one row per carriage return", "a,b\rc,d\re,f\r", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"a short row leaves its last positions empty",
         "a,b,c\rd\r",
         {{"a", "b", "c"}, {"d", "", ""}}},
        {"cells past the first row's width are ignored",
         "a,b\rc,d,e,f\r",
         {{"a", "b"}, {"c", "d"}}},
        {"an empty last column narrows the grid", "a,b,\rc,d,e\r", {{"a", "b"}, {"c", "d"}}},
        {"doubled quotes become one",
         "\"x,\"\"y\"\"\",\"\",\"\"\"\",a\"\"b\r",
         {{"x,\"y\"", "\"", "\"", "a\"b"}}},
        {"an empty row", "a,b\r\rc\r", {{"a", "b"}, {"", ""}, {"c", ""}}},
        {"text after the last carriage return is dropped", "a\rb", {{"a"}}},
        {"Japanese text",
         "「ええ」,1\r\"……そう、だね\",2\r",
         {{"「ええ」", "1"}, {"……そう、だね", "2"}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MyCSV::Grid grid = MyCSV::SplitCsvGrid(c.block);
        ASSERT_EQ(grid.rows(), c.grid.size());
        // front() needs at least one expected row; blocks that give no rows are checked in the
        // next test.
        ASSERT_EQ(grid.columns(), c.grid.front().size());
        for (std::size_t row = 0; row < c.grid.size(); ++row) {
            for (std::size_t column = 0; column < c.grid[row].size(); ++column) {
                EXPECT_EQ(grid.cell(row, column), c.grid[row][column])
                    << "at [" << row << ", " << column << "]";
            }
        }
    }
}

TEST(MyCSVTest, AGridWithoutRowsReadsEmpty) {
    const MyCSV::Grid empty = MyCSV::SplitCsvGrid("");
    EXPECT_EQ(empty.rows(), 0u);
    EXPECT_EQ(empty.columns(), 0u);
    EXPECT_EQ(empty.cell(0, 0), "");

    const MyCSV::Grid unterminated = MyCSV::SplitCsvGrid("a,b");
    EXPECT_EQ(unterminated.rows(), 0u);
    EXPECT_EQ(unterminated.columns(), 2u) << "the width still comes from the first piece";
    EXPECT_EQ(unterminated.cell(0, 1), "");

    // cell answers a position outside the grid with an empty text, here even on a grid that was
    // never filled.
    EXPECT_EQ(MyCSV::Grid().cell(3, 3), "");
}

// A talk as the talk window reads it: 15 columns, marker in column 6, colour in 14.
TEST(MyCSVTest, TheTalkWindowReadsColumn14OfANarrowedGrid) {
    // The heading row has no marker cell and joins no talk. The next three rows, Next, Next and
    // End, form talk 1, and the last row is talk 2.
    const std::string table = crlf({
        "text,chara,speaker,body,face,mode,mark,still,bgm,se,quake,fade,memo,view,color",
        "……誰か、いるの？,1,1,01,2,1,Next,,bgm_01,,,,,,",
        "\"「返事をして」\"\"と\"\"言った\",,2,,,2,Next,ev01,,door,1,,,,1",
        "静かだ。,,,,,,End,,no,,,1.5,,3,",
        "次の話,2,3,,,,End,,,,,,,,",
    });
    const MyCSV::TalkBlocks& talks = MyCSV::CSVLoadToList(table);
    ASSERT_EQ(talks.size(), 2u);

    const MyCSV::Grid grid = MyCSV::SplitCsvGrid(talks.at(1));
    ASSERT_EQ(grid.rows(), 3u);
    EXPECT_EQ(grid.columns(), 14u) << "the first line's empty colour column yields no cell";
    EXPECT_EQ(grid.cell(0, 0), "……誰か、いるの？");
    EXPECT_EQ(grid.cell(0, 8), "bgm_01");
    EXPECT_EQ(grid.cell(0, 14), "");
    EXPECT_EQ(grid.cell(1, 0), "「返事をして」\"と\"言った");
    EXPECT_EQ(grid.cell(1, 7), "ev01");
    // This line does have a 1 in column 14, but the first line made the grid 14 wide, columns 0 to
    // 13, so the value was dropped.
    EXPECT_EQ(grid.cell(1, 14), "") << "a tinted line past the grid's width still reads as empty";
    EXPECT_EQ(grid.cell(2, 6), "End");
    EXPECT_EQ(grid.cell(2, 11), "1.5");
    EXPECT_EQ(grid.cell(2, 13), "3");
    EXPECT_EQ(grid.cell(3, 0), "") << "no such line";

    EXPECT_EQ(MyCSV::SplitCsvGrid(talks.at(2)).cell(0, 2), "3");
}

}  // namespace
