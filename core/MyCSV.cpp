#include "core/MyCSV.h"

#include <utility>

namespace MyLib {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool endsCell(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

struct CellMatch {
    std::string_view cell;
    std::size_t next;  // where the next cell starts
};

// Where the quoted cell opened at `open` closes, or kNone when the quote opens no
// valid cell. The content is one or more characters, each a non-quote or a pair of
// quotes, and may cross commas and line ends. Content that runs off the end of the
// text without a lone closing quote falls back to its last pair, whose first quote
// then closes the cell, as a backtracking matcher would read it.
std::size_t closingQuote(std::string_view text, std::size_t open) {
    std::size_t lastPair = kNone;
    bool hasContent = false;
    std::size_t at = open + 1;
    while (at < text.size()) {
        if (text[at] != '"') {
            hasContent = true;
            ++at;
        } else if (at + 1 < text.size() && text[at + 1] == '"') {
            if (hasContent) lastPair = at;
            hasContent = true;
            at += 2;
        } else {
            return hasContent ? at : kNone;
        }
    }
    return lastPair;
}

std::size_t endOfRun(std::string_view text, std::size_t at) {
    while (at < text.size() && !endsCell(text[at])) ++at;
    return at;
}

// The cell starting at `at` (which lies inside the text), and where the next one
// starts: an empty cell before a comma or line end, a quoted cell, or else the run
// up to the next comma or line end, quotes included. One comma after it is eaten.
CellMatch matchCell(std::string_view text, std::size_t at) {
    if (endsCell(text[at])) return {{}, at + 1};
    std::string_view cell;
    std::size_t end = kNone;
    if (text[at] == '"') {
        const std::size_t close = closingQuote(text, at);
        if (close != kNone) {
            cell = text.substr(at + 1, close - at - 1);
            end = close + 1;
        }
    }
    if (end == kNone) {
        end = endOfRun(text, at);
        cell = text.substr(at, end - at);
    }
    if (end < text.size() && text[end] == ',') ++end;
    return {cell, end};
}

// Calls visit(cell, isLast) for each cell of the line, left to right.
template <class Visit>
void forEachCell(std::string_view line, Visit&& visit) {
    std::size_t at = 0;
    while (at < line.size()) {
        const CellMatch match = matchCell(line, at);
        at = match.next;
        visit(match.cell, at >= line.size());
    }
}

std::size_t countCells(std::string_view line) {
    std::size_t count = 0;
    forEachCell(line, [&count](std::string_view, bool) { ++count; });
    return count;
}

std::string collapseQuotePairs(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t at = 0; at < cell.size(); ++at) {
        text.push_back(cell[at]);
        if (cell[at] == '"' && at + 1 < cell.size() && cell[at + 1] == '"') ++at;
    }
    return text;
}

// The pieces of the text between separators, without the piece after the last one.
std::vector<std::string_view> piecesBefore(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != kNone; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

MyCSV::TalkBlocks MyCSV::talkBlocks;

MyCSV::Grid::Grid(std::size_t rows, std::size_t columns)
    : rows_(rows), columns_(columns), cells_(rows * columns) {}

const std::string& MyCSV::Grid::cell(std::size_t row, std::size_t column) const {
    static const std::string empty;
    if (row >= rows_ || column >= columns_) return empty;
    return cells_[row * columns_ + column];
}

void MyCSV::Grid::set(std::size_t row, std::size_t column, std::string text) {
    cells_[row * columns_ + column] = std::move(text);
}

std::vector<std::string> MyCSV::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    forEachCell(line, [&cells](std::string_view cell, bool) { cells.emplace_back(cell); });
    return cells;
}

MyCSV::Grid MyCSV::SplitCsvGrid(std::string_view text) {
    const std::vector<std::string_view> lines = piecesBefore(text, '\r');
    const std::size_t columns = countCells(text.substr(0, text.find('\r')));
    Grid grid(lines.size(), columns);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        std::size_t column = 0;
        forEachCell(lines[row], [&](std::string_view cell, bool) {
            if (column < columns) grid.set(row, column, collapseQuotePairs(cell));
            ++column;
        });
    }
    return grid;
}

const MyCSV::TalkBlocks& MyCSV::SplitCsvGridForList(std::string_view text) {
    talkBlocks.clear();
    int nextTalk = 1;
    std::string pending;
    for (const std::string_view row : piecesBefore(text, '\n')) {
        // The last cell of a row is the empty one its carriage return makes.
        forEachCell(row, [&](std::string_view cell, bool isLast) {
            if (isLast) return;
            if (cell == "End") {
                std::string block;
                block.reserve(pending.size() + row.size());
                block.append(pending).append(row);
                talkBlocks.emplace_hint(talkBlocks.end(), nextTalk++, std::move(block));
                pending.clear();
            } else if (cell == "Next") {
                pending.append(row);
            }
        });
    }
    return talkBlocks;
}

const MyCSV::TalkBlocks& MyCSV::CSVLoadToList(std::string_view assetText) {
    return SplitCsvGridForList(assetText);
}

std::string MyCSV::tableProblem(std::string_view assetText, const TalkBlocks& blocks) {
    if (assetText.empty()) return "is empty";
    // Rows end at carriage returns: without any, every talk reads as no line at all.
    if (assetText.find('\r') == kNone) return "has no carriage returns: talk tables end their lines with CR LF";
    if (blocks.empty()) return "holds no talk: no row is marked \"End\"";
    return {};
}

}  // namespace MyLib
