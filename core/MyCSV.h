#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace MyLib {

// Reads talk tables: CR LF text, comma-separated cells, a cell holding commas
// written between double quotes with "" for a quote inside. A row whose marker
// cell reads "Next" or "End" belongs to a talk; talks are numbered from 1 in the
// order of their "End" rows.
class MyCSV {
public:
    // Talk number -> that talk's rows, each still ending in its carriage return.
    using TalkBlocks = std::map<int, std::string>;

    // Cells of a talk block, indexed [row, column].
    class Grid {
    public:
        Grid() = default;

        std::size_t rows() const { return rows_; }
        std::size_t columns() const { return columns_; }

        // A position outside the grid, or one no cell filled, reads as "". The grid
        // takes its width from the first row, and a row whose last column is empty
        // has one cell fewer, so a 15-column table whose column 14 is empty yields a
        // 14-column grid while the talk window still reads column 14.
        const std::string& cell(std::size_t row, std::size_t column) const;

    private:
        friend class MyCSV;
        Grid(std::size_t rows, std::size_t columns);
        void set(std::size_t row, std::size_t column, std::string text);

        std::size_t rows_ = 0;
        std::size_t columns_ = 0;
        std::vector<std::string> cells_;
    };

    // The table of the latest load; every load clears and refills this same map,
    // so a caller that keeps a reference to it sees the newest talks.
    static TalkBlocks talkBlocks;

    // The cells of one line. Doubled quotes inside a quoted cell stay doubled.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    // The grid of a talk block: one row per carriage-return-terminated line, with
    // doubled quotes turned into one.
    static Grid SplitCsvGrid(std::string_view text);

    // Cuts a whole table into talk blocks, clearing and refilling talkBlocks.
    static const TalkBlocks& SplitCsvGridForList(std::string_view text);

    // Loads a talk table's text (as stored: carriage returns kept, no BOM).
    static const TalkBlocks& CSVLoadToList(std::string_view assetText);

    // Why a table that gave these blocks cannot play; empty when it can.
    static std::string tableProblem(std::string_view assetText, const TalkBlocks& blocks);
};

}  // namespace MyLib
