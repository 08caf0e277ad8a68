#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

struct ChapterScript {
    int chapter;
    const char* script;
};

class ChapterPlayScript : public testing::TestWithParam<ChapterScript> {};

// A chapter through the game binary, as a player script drives it, from a
// store that holds the chapter before it cleared; the script ends on the
// result screen with the chapter recorded.
TEST_P(ChapterPlayScript, TitleToTheResultOfTheChapter) {
    const ChapterScript c = GetParam();
    const std::string prefsFile =
        testing::TempDir() + "nightcell-chapter" + std::to_string(c.chapter) + ".json";
    {
        std::ofstream store(prefsFile, std::ios::trunc);
        store << R"({"FirstKidou": 1, "ClearStgNum": )" << c.chapter - 1 << R"(, "ArchiveItem": "000000"})";
    }
    const std::string script = std::string(NIGHTCELL_FIXTURES) + "/scenes/" + c.script;
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --online --assets " +
                                NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile + " --play " + script;
    const testing_support::ProgramRun run = testing_support::runProgram(command);
    std::filesystem::remove(prefsFile);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterPlayScript,
                         testing::Values(ChapterScript{2, "chapter2.play"}, ChapterScript{3, "chapter3.play"},
                                         ChapterScript{4, "chapter4.play"}, ChapterScript{5, "chapter5.play"},
                                         ChapterScript{6, "chapter6.play"}),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param.chapter); });

}  // namespace
