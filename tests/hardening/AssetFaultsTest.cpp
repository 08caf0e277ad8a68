/*
 * Plays the real game over a copy of its assets with one file missing or spoiled, and checks that
 * the log holds an error naming that file's path. Each test leaves the file out of the copy, may
 * put a faulty one in its place, and then runs a play script up to the point where the asset is
 * needed. The game is expected to exit with 0 all the same.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/media/Resources.h"
#include "tests/hardening/GameRun.h"

namespace fs = std::filesystem;

namespace {

// Starts the game from the title and waits in the Game scene, long enough for the talk table to be
// asked for.
const std::string toThePrologue =
    "until scene Title within 3\nuntil active StartBtn within 8\ntap StartBtn\nuntil scene Game within 5\nwait 6\n";

// `make` gets the path where the table would be and puts the fault there. Doing nothing leaves the
// file missing.
struct TalkTableFault {
    const char* name;
    void (*make)(const fs::path& table);
};

std::string lfOnly(std::string text) {
    std::erase(text, '\r');
    return text;
}

class TalkTableFaultTest : public testing::TestWithParam<TalkTableFault> {};

// A chapter without talks would sit on a dead screen: the log says why, at the default level.
TEST_P(TalkTableFaultTest, IsAnErrorNamingThePath) {
    // The case's name goes into the folder's name, so the cases do not share files.
    GameRun run(std::string("talk-") + GetParam().name);
    const fs::path assets = run.assetsWithout("CSV/stg0.csv");
    // The copy's CSV folder is a real one, so a file written here never lands in the source
    // assets.
    GetParam().make(assets / "CSV" / "stg0.csv");
    const auto result = run.play(toThePrologue, run.file("prefs.json"), assets.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[error] "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(assets.string() + "/CSV/stg0.csv"), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TalkTableFaultTest,
    testing::Values(TalkTableFault{"Missing", [](const fs::path&) {}},
                    TalkTableFault{"Empty", [](const fs::path& table) { std::ofstream{table}; }},
                    TalkTableFault{"LfOnly",
                                   [](const fs::path& table) {
                                       bool ok = false;
                                       const std::string text =
                                           engine::readFileBytes(NIGHTCELL_SOURCE_ASSETS "/CSV/stg0.csv", ok);
                                       std::ofstream(table, std::ios::binary) << lfOnly(text);
                                   }},
                    TalkTableFault{"Folder", [](const fs::path& table) { fs::create_directories(table); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetFaults, AMissingZoomTemplateIsAnErrorNamingThePath) {
    GameRun run("zoom-missing");
    const fs::path assets = run.assetsWithout("ZmBg/Zm_kagami.json");
    // The store is written before the run, so the game starts from this saved progress and not as
    // a new player.
    run.write("prefs.json", R"({"FirstKidou": 1, "ClearStgNum": 1, "ArchiveItem": "000000"})");
    const auto result = run.play(
        "until scene Title within 3\nuntil active StartBtn within 8\ntap StartBtn\nuntil scene Game within 5\n"
        "until active TalkWindow within 10\ntap-until TalkWindow/Tap inactive TalkWindow within 60\ntap kagami\nwait 1\n",
        run.file("prefs.json"), assets.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[error] no object template \"ZmBg/Zm_kagami\": " + assets.string() +
                                 "/ZmBg/Zm_kagami.json does not exist"),
              std::string::npos)
        << result.output;
}

}  // namespace
