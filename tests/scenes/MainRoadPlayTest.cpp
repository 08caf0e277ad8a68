/*
 * Runs the built game headless with a play script and passes when the process exits with 0. The
 * preference file is removed before the run, so play starts without saved progress, and again
 * afterwards; the program's output is printed on failure.
 */
#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"


#include <filesystem>
#include <string>

namespace {

// The acceptance road through the game binary, as a player script drives it.
TEST(MainRoadPlayScript, TitleToTheResultOfChapterOneOnAFreshStore) {
    const std::string prefsFile = testing::TempDir() + "nightcell-main-road.json";
    std::filesystem::remove(prefsFile);
    const std::string script = std::string(NIGHTCELL_FIXTURES) + "/scenes/main_road.play";
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --online --assets " +
                                NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile + " --play " + script;
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    const std::string& output = run.output;
    std::filesystem::remove(prefsFile);
    EXPECT_EQ(run.exitCode, 0) << output;
}

}  // namespace
