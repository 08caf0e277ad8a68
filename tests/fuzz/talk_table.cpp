// The talk-table reader over any bytes: blocks, grids and lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/MyCSV.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MyLib::MyCSV::TalkBlocks& blocks = MyLib::MyCSV::CSVLoadToList(text);
    MyLib::MyCSV::tableProblem(text, blocks);
    for (const auto& [number, block] : blocks) {
        const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(block);
        // Both loops run one past the end on purpose, so `cell` is also asked for a row and a
        // column outside the grid. An empty grid still gets one such call.
        for (std::size_t row = 0; row <= grid.rows(); ++row) {
            for (std::size_t column = 0; column <= grid.columns(); ++column) grid.cell(row, column);
        }
    }
    // Takes the whole input as a single line, line breaks included.
    MyLib::MyCSV::SplitCsvLine(text);
    return 0;
}
