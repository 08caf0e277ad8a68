#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"


#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Chapter 2 through the game binary, as a player script drives it, from a
// store that already holds chapter 1 cleared.
TEST(Chapter2PlayScript, TitleToTheResultOfChapterTwo) {
    const std::string prefsFile = testing::TempDir() + "nightcell-chapter2.json";
    {
        std::ofstream store(prefsFile, std::ios::trunc);
        store << R"({"FirstKidou": 1, "ClearStgNum": 1, "ArchiveItem": "000000"})";
    }
    const std::string script = std::string(NIGHTCELL_FIXTURES) + "/scenes/chapter2.play";
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --online --assets " +
                                NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile + " --play " + script;
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    const std::string& output = run.output;
    std::filesystem::remove(prefsFile);
    EXPECT_EQ(run.exitCode, 0) << output;
}

}  // namespace
