#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "tests/hardening/GameRun.h"

namespace {

constexpr int seedsPerBatch = 5;
constexpr int batches = 10;

// Soft-locks the monkey found whose fix is not in yet: a talk closed from an
// item close-up leaves the zoom's back button (22, 50) or the footer arrows (77)
// hidden. They may fail only as they did; once fixed they must pass, and the
// entries go.
const std::map<int, std::string> knownLocks = {
    {22, "UI/BgZoomBackBtn is hidden"},
    {50, "UI/BgZoomBackBtn is hidden"},
    {77, "UI/FooterBtns/FooterBtnA is hidden and UI/FooterBtns/FooterBtnB is hidden"},
};

std::string monkey(const GameRun& run, const std::string& seedsAndOptions) {
    const std::string program = (std::filesystem::path(NIGHTCELL_BINARY).parent_path() / "monkey").string();
    return program + " --walkthroughs " + NIGHTCELL_FIXTURES + "/scenes --work '" + run.dir().string() + "' --seeds " +
           seedsAndOptions;
}

// Every failing seed is a known lock failing as it did; else the whole output.
void expectOnlyKnownLocks(const testing_support::ProgramRun& result) {
    std::istringstream lines(result.output);
    int failed = 0;
    for (std::string line; std::getline(lines, line);) {
        int seed = 0;
        char verdict[16] = {};
        if (std::sscanf(line.c_str(), "monkey seed %d %15s", &seed, verdict) != 2 || verdict != std::string("FAILED:"))
            continue;
        ++failed;
        const auto known = knownLocks.find(seed);
        EXPECT_TRUE(known != knownLocks.end() && line.find(known->second) != std::string::npos)
            << line << "\n" << result.output;
    }
    EXPECT_TRUE(result.exitCode == 0 || (result.exitCode == 1 && failed > 0)) << result.output;
}

class MonkeyTest : public testing::TestWithParam<int> {};

// Random taps and waits over the title, the prologue, chapters 1 and 2 and the
// screens between; a batch of seeds a test, so that they run side by side.
TEST_P(MonkeyTest, NoSeedCrashesStallsOrSoftLocks) {
    GameRun run("monkey-" + std::to_string(GetParam()));
    const int first = GetParam() * seedsPerBatch + 1;
    expectOnlyKnownLocks(testing_support::runProgram(
        monkey(run, std::to_string(first) + ".." + std::to_string(first + seedsPerBatch - 1))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, batches));

// Seeds that once failed, with the taps they failed with. 33 at 300 taps: the
// result of chapter 2 leads to chapter 3, which has no rooms yet, and the monkey
// took its empty screen for a soft-lock.
TEST(MonkeyRegression, SeedsThatOnceFailed) {
    GameRun run("monkey-regressions");
    for (const char* seedAndTaps : {"33 --taps 300", "77"}) {
        expectOnlyKnownLocks(testing_support::runProgram(monkey(run, seedAndTaps)));
    }
}

}  // namespace
