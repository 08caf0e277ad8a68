/*
 * Runs the asset checker as a separate program and judges it by its exit code and printed text.
 * Each test hands runAssetCheck a folder of assets, in some cases with extra options, and searches
 * the captured output for fragments that must or must not be there. The game's own assets must end
 * with exit code 0, the broken fixture folders with 1 and the expected messages. The matching is
 * by exact substring, so rewording one of these messages in the checker breaks the test that looks
 * for it.
 */
#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"

#include <filesystem>
#include <string>

namespace {

// The checker is built next to the game.
testing_support::ProgramRun runAssetCheck(const std::string& assets, const std::string& options = "") {
    // The folder comes from the game binary's path: a binary at build/game leads to
    // build/asset_check.
    const std::filesystem::path tool =
        std::filesystem::path(NIGHTCELL_BINARY).parent_path() / "asset_check";
    // Tool and folder are quoted so that a path with spaces stays one argument. The options are
    // not, so that one string can hold several; a caller must quote a path inside them itself, as
    // the --drawn and --scripts calls do.
    return testing_support::runProgram("\"" + tool.string() + "\" \"" + assets + "\" " + options);
}

// Searches the whole output for each entry, so order does not matter and an entry may be part of a
// line. EXPECT instead of ASSERT lets one run name all missing entries.
void expectLines(const testing_support::ProgramRun& run, std::initializer_list<const char*> lines) {
    for (const char* expected : lines) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << "missing: " << expected << "\n" << run.output;
    }
}

TEST(AssetCheck, TheGamesAssetsAreClean) {
    const testing_support::ProgramRun run = runAssetCheck(NIGHTCELL_SOURCE_ASSETS);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Every picture the game names is drawn by the build: none is left a labelled box.
    EXPECT_EQ(run.output.find("drawn as placeholders"), std::string::npos) << run.output;
}

TEST(AssetCheck, ReportsWhatScenesTemplatesAndTalkTablesGetWrong) {
    const testing_support::ProgramRun run = runAssetCheck(NIGHTCELL_FIXTURES "/stage/BrokenAssets");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The number after a table's name counts lines from 1 with the heading included, so
    // names.csv:2 is the first row below the heading. Of Common/Nested only the prefix is asked
    // for, so the wording of its message is left open.
    for (const char* expected : {
             "Scenes/Broken (Bad): atlas \"UI/Parts\" has no sprite \"nope\"",
             "Scenes/Broken (Bad): no component answers to method \"noSuchMethod\"",
             "Scenes/Broken (Good): no atlas \"UI/Gone\"",
             "Common/Nested: ",
             "no scene or template carries the tag \"SocialManager\"",
             "no scene or template carries the tag \"SceneManager\"",
             "CSV/lf.csv:1: line ends in LF without CR",
             "CSV/short.csv:2: 14 cells, the talk window reads 15",
             "CSV/names.csv:2: the still \"Event/nope\" does not exist",
             "CSV/names.csv:2: the sound \"Audio/missing_se\" does not exist",
             "CSV/names.csv:3: no fade \"Common/FadeInOutx\"",
         }) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << "missing: " << expected << "\n"
                                                                << run.output;
    }
    EXPECT_EQ(run.output.find("good.csv"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("names.csv:1"), std::string::npos) << "the heading names no sound\n" << run.output;
    EXPECT_EQ(run.output.find("names.csv:4"), std::string::npos) << "a fade of 2 s is made\n" << run.output;
    EXPECT_EQ(run.output.find("\"Audio/no\""), std::string::npos) << "\"no\" stops the music\n" << run.output;
    EXPECT_EQ(run.output.find("\"yes\""), std::string::npos)
        << "an entry the atlas has is no problem\n"
        << run.output;
}

// The drawn folder of the core fixtures holds only a few clips, among them "button".
TEST(AssetCheck, ReportsARegisteredSoundThatHasNoClip) {
    const testing_support::ProgramRun run =
        runAssetCheck(NIGHTCELL_FIXTURES "/stage/BrokenAssets", "--drawn \"" NIGHTCELL_FIXTURES "/core\"");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    expectLines(run, {"Audio/kagi: registered by ", "Audio/bgm_danger: registered by ", "Audio/ashi: registered by "});
    const std::size_t kagi = run.output.find("Audio/kagi: registered by ");
    // Must stop the test here: with npos as the start, the substr below would throw.
    ASSERT_NE(kagi, std::string::npos);
    // Cuts out just the kagi line, so that GameOverManager named on some other line does not
    // count.
    EXPECT_NE(run.output.substr(kagi, run.output.find('\n', kagi) - kagi).find("GameOverManager"), std::string::npos)
        << "the menu that registers it is named\n" << run.output;
    // The colon ends the name: without it "Audio/bgm" would also match the bgm_danger line that is
    // expected above.
    for (const char* present : {"Audio/button: registered", "Audio/bgm_title: registered", "Audio/bgm: registered"})
        EXPECT_EQ(run.output.find(present), std::string::npos) << "it has a clip: " << present << "\n" << run.output;
}

TEST(AssetCheck, ListsPerViewTheScriptsThatNameEachChild) {
    const testing_support::ProgramRun run = runAssetCheck(NIGHTCELL_SOURCE_ASSETS, "--names");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The closing line break makes each list complete: a further script after Stg2 would fail the
    // item5 entry.
    expectLines(run, {"Bg/Bg01 tetugousi: Stg1 Stg2 Stg3 Stg4 Stg5 Stg6 Stg7\n", "Bg/Bg02 gokan/item5: Stg2\n",
                      "Bg/Bg02 toBg04: ED10 Stg3 Stg4 Stg5 Stg6 Stg7\n"});
}

TEST(AssetCheck, ReportsViewsScriptsAndOverlappingButtonsThatDisagree) {
    const testing_support::ProgramRun run = runAssetCheck(
        NIGHTCELL_FIXTURES "/stage/BrokenViews", "--names --scripts \"" NIGHTCELL_FIXTURES "/stage/BrokenViewScripts\"");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The --names listing comes along with the problems. In it a dash stands for a child that no
    // script names, as for "far".
    expectLines(run, {
                         "Bg/Bg02: no such view",
                         "Bg/Bg01 (far): lies off the canvas at (0, 640)",
                         "Bg/Bg01 (toBg26): an exit to a view that does not exist",
                         "Bg/Bg01 (toBg26): moves to \"26\", not a view 1 to 25",
                         "Bg/Bg01 (toBg03): named for view 03 but moves to view 4",
                         "Bg/Bg01: two children are named \"dup\"",
                         "Bg/Bg01 (odd): sends \"setAdRec\", which neither the stage nor a story script has",
                         "Bg/Bg01 (mute): a hotspot that sends no name",
                         "StgX: its tap table has \"ghost\", which no hotspot of a view or zoom sends",
                         "StgX: names the view child \"nowhere\", which no view has",
                         "Bg/Bg01 box/dup: StgX\n",
                         "Bg/Bg01 far: -\n",
                         "Scenes/Game (UI/Stray): its tappable box overlaps Scenes/Game (UI/Neighbour)",
                         "Common/PopUpOpen (Ok): its tappable box overlaps Scenes/Game (UI/RestBtn)",
                     });
    // Near misses that must stay silent. StgX does name "box/dup", as the listing shows, so only
    // "nowhere" may be reported as an unknown child.
    for (const char* absent : {"\"bed\", which no hotspot", "\"box/dup\", which no view",
                               "(UI/RestBtn): its tappable box overlaps Scenes/Game (UI/AdRecoverBtn)",
                               "Common/PopUpShaded"}) {
        EXPECT_EQ(run.output.find(absent), std::string::npos) << "not a problem: " << absent << "\n" << run.output;
    }
}

}  // namespace
