#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/hardening/GameRun.h"

namespace {

constexpr int seedsPerBatch = 5;
constexpr int batches = 10;


std::string monkey(const GameRun& run, const std::string& seedsAndOptions) {
    const std::string program = (std::filesystem::path(NIGHTCELL_BINARY).parent_path() / "monkey").string();
    return program + " --walkthroughs " + NIGHTCELL_FIXTURES + "/scenes --work '" + run.dir().string() + "' --seeds " +
           seedsAndOptions;
}

// Any failing seed fails the test with the monkey's whole output.
void expectNoFault(const testing_support::ProgramRun& result) {
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

class MonkeyTest : public testing::TestWithParam<int> {};

// Random taps and waits over the title, the prologue, chapters 1 and 2 and the
// screens between; a batch of seeds a test, so that they run side by side.
TEST_P(MonkeyTest, NoSeedCrashesStallsOrSoftLocks) {
    GameRun run("monkey-" + std::to_string(GetParam()));
    const int first = GetParam() * seedsPerBatch + 1;
    expectNoFault(testing_support::runProgram(
        monkey(run, std::to_string(first) + ".." + std::to_string(first + seedsPerBatch - 1))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, batches));

// Seeds that once failed, with the taps they failed with. 33 at 300 taps: the
// result of chapter 2 leads to chapter 3, which has no rooms yet, and the monkey
// took its empty screen for a soft-lock. 42: a close-up closed over the
// chain's talk that had replaced its item talk ended that talk, and chapter 1
// could never end.
TEST(MonkeyRegression, SeedsThatOnceFailed) {
    GameRun run("monkey-regressions");
    for (const char* seedAndTaps : {"33 --taps 300", "77", "42"}) {
        expectNoFault(testing_support::runProgram(monkey(run, seedAndTaps)));
    }
}

}  // namespace
