/*
 * Times the two stages of reading a talk table: cutting the whole text into talks, then cutting
 * one talk into a grid of cells. Both build their input before the timed loop from a generator
 * with a fixed start state, so each run works on the same bytes. The first stage also fills the
 * shared MyCSV::talkBlocks, whose size is reported at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "core/MyCSV.h"

namespace {

using MyLib::MyCSV;

constexpr int kTableRows = 20'000;
constexpr int kLongestTalk = 8;

const char* const kLines[] = {
    "……誰か、いるの？",
    "「返事をして」",
    "扉の向こうで、何かが動いた気がした。",
    "ここから出なきゃ。@でも、どうやって？",
    "静かだ。",
};

// Same table on every run: a small linear congruential sequence.
class Sequence {
public:
    unsigned next(unsigned bound) {
        // Unsigned arithmetic wraps at 64 bits, which serves as the sequence's modulus. The result
        // comes from the top 31 bits because the low bits of such a sequence repeat after short
        // periods. The bound must not be zero.
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<unsigned>(state_ >> 33) % bound;
    }

private:
    std::uint64_t state_ = 7;
};

// One talk line of 15 columns; every fifth text is quoted, holding commas and quotes.
std::string talkRow(Sequence& random, bool last) {
    std::string text = kLines[random.next(std::size(kLines))];
    // Inside a quoted field a doubled quote stands for one quote, so the cutter has to tell it
    // from the closing one.
    if (random.next(5) == 0) text = "\"" + text + ",\"\"そう\"\"、言った\"";
    std::string row = text;
    row += "," + std::to_string(1 + random.next(5));
    row += "," + std::to_string(1 + random.next(6));
    row += ",0" + std::to_string(random.next(10));
    row += "," + std::to_string(random.next(20));
    row += random.next(2) == 0 ? ",1" : ",2";
    row += last ? ",End" : ",Next";
    row += random.next(10) == 0 ? ",ev01" : ",";
    row += last ? ",bgm_02" : ",";
    row += random.next(4) == 0 ? ",door" : ",";
    row += random.next(10) == 0 ? ",1" : ",";
    // The draw is made only on a talk's last row, so changing the order of this condition would
    // shift the random numbers of all later rows.
    row += last && random.next(3) == 0 ? ",1.5" : ",";
    row += ",";
    row += last ? ",2" : ",";
    row += random.next(8) == 0 ? ",1" : ",";
    return row + "\r\n";
}

std::string talkTable() {
    Sequence random;
    std::string table =
        "text,chara,speaker,body,face,mode,mark,still,bgm,se,quake,fade,memo,view,color\r\n";
    int rowsLeftInTalk = 0;
    for (int row = 0; row < kTableRows; ++row) {
        // A talk gets 1 to 8 rows. With 3, the countdown below gives 2, 1, 0, and the row that
        // reaches 0 is written as the last.
        if (rowsLeftInTalk == 0) rowsLeftInTalk = 1 + static_cast<int>(random.next(kLongestTalk));
        table += talkRow(random, --rowsLeftInTalk == 0);
    }
    return table;
}

void BM_CutTableIntoTalks(benchmark::State& state) {
    const std::string table = talkTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MyCSV::CSVLoadToList(table).size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.size()));
    state.counters["talks"] = static_cast<double>(MyCSV::talkBlocks.size());
}
BENCHMARK(BM_CutTableIntoTalks)->Unit(benchmark::kMillisecond);

void BM_CutTalkIntoGrid(benchmark::State& state) {
    Sequence random;
    std::string talk;
    for (int line = 1; line <= kLongestTalk; ++line) talk += talkRow(random, line == kLongestTalk);
    // The block is copied out before timing starts; at() throws if the cut gave fewer than two
    // entries.
    const std::string block = MyCSV::CSVLoadToList(talk).at(1);
    for (auto _ : state) {
        const MyCSV::Grid grid = MyCSV::SplitCsvGrid(block);
        benchmark::DoNotOptimize(grid.cell(0, 0).data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_CutTalkIntoGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
