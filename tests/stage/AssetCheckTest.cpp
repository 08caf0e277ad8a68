#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct CheckRun {
    int exitCode = -1;
    std::string output;
};

// The checker is built next to the game.
CheckRun runAssetCheck(const std::string& assets) {
    const std::filesystem::path tool =
        std::filesystem::path(NIGHTCELL_BINARY).parent_path() / "asset_check";
    CheckRun run;
    FILE* pipe = popen(("\"" + tool.string() + "\" \"" + assets + "\" 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(AssetCheck, TheGamesAssetsAreClean) {
    const CheckRun run = runAssetCheck(NIGHTCELL_SOURCE_ASSETS);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(AssetCheck, ReportsWhatScenesTemplatesAndTalkTablesGetWrong) {
    const CheckRun run = runAssetCheck(NIGHTCELL_FIXTURES "/stage/BrokenAssets");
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
