#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

// Chapter 5 through the game binary, as a player script drives it, from a
// store that already holds chapter 4 cleared. The seed keeps the beast's
// scares out of this road; the scares have their own test.
TEST(Chapter5PlayScript, TitleToTheResultOfChapterFive) {
    const std::string prefsFile = testing::TempDir() + "nightcell-chapter5.json";
    {
        std::ofstream store(prefsFile, std::ios::trunc);
        store << R"({"FirstKidou": 1, "ClearStgNum": 4, "ArchiveItem": "000000"})";
    }
    const std::string script = std::string(NIGHTCELL_FIXTURES) + "/scenes/chapter5.play";
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --online --seed 1 --assets " +
                                NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile + " --play " + script;
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    std::filesystem::remove(prefsFile);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
