#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"

#include <filesystem>
#include <string>

namespace {

// The checker is built next to the game.
testing_support::ProgramRun runAssetCheck(const std::string& assets) {
    const std::filesystem::path tool =
        std::filesystem::path(NIGHTCELL_BINARY).parent_path() / "asset_check";
    return testing_support::runProgram("\"" + tool.string() + "\" \"" + assets + "\"");
}

TEST(AssetCheck, TheGamesAssetsAreClean) {
    const testing_support::ProgramRun run = runAssetCheck(NIGHTCELL_SOURCE_ASSETS);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(AssetCheck, ReportsWhatScenesTemplatesAndTalkTablesGetWrong) {
    const testing_support::ProgramRun run = runAssetCheck(NIGHTCELL_FIXTURES "/stage/BrokenAssets");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const char* expected : {
             "Scenes/Broken (Bad): atlas \"UI/Parts\" has no sprite \"nope\"",
             "Scenes/Broken (Bad): no component answers to method \"noSuchMethod\"",
             "Scenes/Broken (Good): no atlas \"UI/Gone\"",
             "Common/Nested: ",
             "no scene or template carries the tag \"SocialManager\"",
             "no scene or template carries the tag \"SceneManager\"",
             "CSV/lf.csv:1: line ends in LF without CR",
             "CSV/short.csv:2: 14 cells, the talk window reads 15",
         }) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << "missing: " << expected << "\n"
                                                                << run.output;
    }
    EXPECT_EQ(run.output.find("good.csv"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\"yes\""), std::string::npos)
        << "an entry the atlas has is no problem\n"
        << run.output;
}

}  // namespace
