/*
 * Starts the built game as a separate process with a play script, then judges the run by its exit
 * code and printed output.
 */
#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"

#include <unistd.h>

#include <filesystem>

// The game binary, headless, on its own assets and a fresh store.
TEST(StartUpPlay, FromAFreshStoreTheGameReachesTheTitleWithinItsFirstSecond) {
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("nightcell-core-startup-" + std::to_string(::getpid()) + ".json");
    // A process id can come round again, and an old store would make this start not a fresh one.
    std::filesystem::remove(prefs);
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --assets " + NIGHTCELL_SOURCE_ASSETS +
                                " --prefs " + prefs.string() + " --play " + NIGHTCELL_FIXTURES +
                                "/core/startup.play";
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    const std::string& output = run.output;
    std::filesystem::remove(prefs);
    // Exit code zero alone would not show that the script ran, so its closing message is required
    // as well.
    EXPECT_TRUE(run.exitCode == 0) << output;
    EXPECT_NE(output.find("play script passed"), std::string::npos) << output;
}
