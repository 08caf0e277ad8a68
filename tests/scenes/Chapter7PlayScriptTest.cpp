#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

struct EndingScript {
    const char* script;
    // The store's keys besides the cleared chapter 6, as JSON members.
    const char* extraKeys;
    // A seed under which the beast keeps away on the script's way.
    int seed;
};

class Chapter7PlayScript : public testing::TestWithParam<EndingScript> {};

// Chapter 7 through the game binary from the title's start button, as a player
// script drives it, to the ending its last choice leaves for; the scripts check
// the ending's mark and the reload of the game scene.
TEST_P(Chapter7PlayScript, TitleToTheChosenEnding) {
    const EndingScript c = GetParam();
    const std::string name(c.script);
    const std::string prefsFile = testing::TempDir() + "nightcell-" + name + ".json";
    {
        std::ofstream store(prefsFile, std::ios::trunc);
        store << R"({"FirstKidou": 1, "ClearStgNum": 6, "ArchiveItem": "000000")" << c.extraKeys << "}";
    }
    const std::string script = std::string(NIGHTCELL_FIXTURES) + "/scenes/" + name;
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --online --seed " +
                                std::to_string(c.seed) + " --assets " + NIGHTCELL_SOURCE_ASSETS + " --prefs " +
                                prefsFile + " --play " + script;
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    std::filesystem::remove(prefsFile);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Routes, Chapter7PlayScript,
                         testing::Values(EndingScript{"chapter7_route1.play", "", 3},
                                         EndingScript{"chapter7_route2.play", R"(, "NatukiED": 1)", 3},
                                         EndingScript{"chapter7_route3.play", "", 3},
                                         EndingScript{"chapter7_key.play", R"(, "EDSecondKaihouShow": 1)", 3}),
                         [](const auto& info) {
                             std::string name(info.param.script);
                             return name.substr(name.find('_') + 1, name.find('.') - name.find('_') - 1);
                         });

}  // namespace
