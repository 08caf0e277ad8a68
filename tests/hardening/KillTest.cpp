#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/media/Resources.h"
#include "engine/platform/Prefs.h"
#include "tests/hardening/GameRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int chains = 4;
constexpr int trialsPerChain = 25;
// Every so often a run is left to finish, so that the chain reaches chapter 2
// however slow the machine is under load.
constexpr int finishEvery = 5;

using Clock = std::chrono::steady_clock;

// The walkthrough that plays on from what the store holds: the prologue and
// chapter 1 from nothing cleared, chapter 2 from chapter 1 cleared.
std::string walkthroughFor(int cleared) {
    return std::string(NIGHTCELL_FIXTURES) + (cleared == 0 ? "/scenes/main_road.play" : "/scenes/chapter2.play");
}

pid_t startGame(const fs::path& store, const std::string& script) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    const std::string prefs = store.string();
    std::vector<const char*> argv{NIGHTCELL_BINARY, "--headless", "--online", "--assets", NIGHTCELL_SOURCE_ASSETS,
                                  "--prefs", prefs.c_str(), "--play", script.c_str(), nullptr};
    ::execv(NIGHTCELL_BINARY, const_cast<char* const*>(argv.data()));
    ::_exit(127);
}

// Seconds a whole walkthrough takes in this build, on a scratch store.
double walkthroughSeconds(const GameRun& run) {
    const fs::path scratch = run.file("scratch.json");
    const auto start = Clock::now();
    int status = 0;
    ::waitpid(startGame(scratch, walkthroughFor(0)), &status, 0);
    fs::remove(scratch);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The store as the next start reads it: every key kept, nothing put aside.
int clearedIn(const fs::path& store, int trial) {
    if (!fs::exists(store)) return 0;
    bool ok = false;
    const std::string bytes = engine::readFileBytes(store, ok);
    EXPECT_TRUE(ok) << "trial " << trial;
    const engine::Prefs::Reading reading = engine::Prefs::read(bytes);
    EXPECT_EQ(reading.unreadable, "") << "trial " << trial << ": " << bytes;
    EXPECT_TRUE(reading.refused.empty()) << "trial " << trial << ": " << bytes;
    const auto cleared = reading.values.find("ClearStgNum");
    const int* value = cleared != reading.values.end() ? std::get_if<int>(&cleared->second) : nullptr;
    return value != nullptr ? *value : 0;
}

class KillTest : public testing::TestWithParam<int> {};

// The game killed at random moments of the chapter walkthroughs, over one store.
TEST_P(KillTest, NeverLeavesAnUnreadableStoreNorLowersTheClearedChapter) {
    GameRun run("kill-" + std::to_string(GetParam()));
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    // Past the measured length too, so that some runs finish whatever the machine's load.
    std::uniform_real_distribution<double> moment(0.0, 1.5 * walkthroughSeconds(run));
    const fs::path store = run.file("prefs.json");
    int highest = 0, raised = 0;
    for (int trial = 0; trial < trialsPerChain; ++trial) {
        if (highest >= 2) {
            // The kills cover the road up to chapter 2; then a new store starts it again.
            fs::remove(store);
            highest = 0;
        }
        const pid_t game = startGame(store, walkthroughFor(highest));
        const double killAt = moment(random);
        if (trial % finishEvery != finishEvery - 1) {
            ::usleep(static_cast<useconds_t>(killAt * 1e6));
            ::kill(game, SIGKILL);
        }
        ::waitpid(game, nullptr, 0);
        const int cleared = clearedIn(store, trial);
        EXPECT_GE(cleared, highest) << "trial " << trial;
        raised += cleared > highest;
        highest = std::max(highest, cleared);
        for (const auto& entry : fs::directory_iterator(run.dir())) {
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
        }
    }
    EXPECT_GT(raised, 0) << "no run cleared a chapter";
}

INSTANTIATE_TEST_SUITE_P(Chains, KillTest, testing::Range(1, chains + 1));

}  // namespace
