/*
 * Starts the game as a separate process and judges it by its exit code, its printed output and the
 * files it leaves behind. One parameterised group passes command lines that must end with exit
 * code 2, another passes play script lines that must end with exit code 1. The single tests cover
 * the environment variable, the help text and a store that cannot be written or holds awkward
 * values. Where a store must survive, several starts share one run folder, so their order is part
 * of the test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/hardening/GameRun.h"

namespace fs = std::filesystem;

namespace {

const std::string toTitle = "until scene Title within 3\n";

struct StartFault {
    const char* name;
    const char* arguments;  // {dir} stands for the test's folder
    // Only a fragment of the expected output; the test searches for it and does not compare whole
    // lines.
    const char* message;
};

std::string withDir(std::string text, const fs::path& dir) {
    // Each pass searches again from the front, so dir itself must not contain the placeholder or
    // the loop would not end. Arguments that name {dir} twice, as PlayFolder does, take two
    // passes.
    for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
        text.replace(at, 5, dir.string());
    }
    return text;
}

class StartFaultTest : public testing::TestWithParam<StartFault> {};

// Each is refused with a clear message and exit 2 before anything starts.
TEST_P(StartFaultTest, IsRefusedBeforeAnythingStarts) {
    GameRun run(std::string("start-fault-") + GetParam().name);
    fs::create_directories(run.file("folder"));
    // Opening a FIFO that has no writer normally blocks the reader, so the game has to refuse it
    // by its file type and not by trying to read it.
    ASSERT_EQ(::mkfifo(run.file("fifo").c_str(), 0600), 0);
    run.write("not-a-font.ttf", "plain text");
    const testing_support::ProgramRun result = run.game(withDir(GetParam().arguments, run.dir()));
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
    // Every case gets the same folder, FIFO and text file, whichever it uses, so these checks hold
    // for all of them: a refused path keeps its type.
    EXPECT_TRUE(fs::is_directory(run.file("folder")));
    EXPECT_TRUE(fs::is_fifo(run.file("fifo")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A refused store must not have been renamed either, so no name in the folder may carry the
    // .corrupt- mark.
    for (const auto& entry : fs::directory_iterator(run.dir())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

// The lambda turns the name field into the test's suffix, so names must be unique and made of
// characters that GoogleTest accepts, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Faults, StartFaultTest,
    testing::Values(StartFault{"PrefsFolder", "--headless --prefs {dir}/folder", "the stored preferences cannot be a folder"},
                    StartFault{"PrefsDevice", "--headless --prefs /dev/null", "/dev/null is a device"},
                    StartFault{"PrefsFifo", "--headless --prefs {dir}/fifo", "is a FIFO"},
                    StartFault{"PlayFolder", "--prefs {dir}/p.json --play {dir}/folder", "the play script " },
                    StartFault{"PlayFifo", "--prefs {dir}/p.json --play {dir}/fifo", "is not a regular file"},
                    StartFault{"FontMissing", "--headless --prefs {dir}/p.json --font {dir}/none.ttf", "does not exist"},
                    StartFault{"FontNoFont", "--headless --prefs {dir}/p.json --font {dir}/not-a-font.ttf",
                               "cannot be opened as a font"},
                    StartFault{"SecondsTooMany", "--headless --prefs {dir}/p.json --seconds 1e13", "--seconds needs"},
                    StartFault{"SeedTooLarge", "--headless --prefs {dir}/p.json --seed 1e30", "--seed needs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUpFaults, NightcellPrefsNamingAFolderIsRefusedToo) {
    GameRun run("env-folder");
    fs::create_directories(run.file("folder"));
    // The folder is named only in the environment, with no --prefs beside it. When timeout has to
    // stop a program it exits with 124, so a game that hangs cannot pass for the expected 2.
    const auto result = testing_support::runProgram("NIGHTCELL_PREFS='" + run.file("folder").string() + "' timeout 60 " +
                                                    NIGHTCELL_BINARY + " --headless --seconds 1");
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("cannot be a folder"), std::string::npos) << result.output;
}

TEST(StartUpFaults, HelpGoesToStandardOutputWithEveryOptionAndHowToPlay) {
    // The shell drops standard error, so text found in the output can only have come from standard
    // output.
    const auto result = testing_support::runProgram(std::string(NIGHTCELL_BINARY) + " --help 2>/dev/null");
    EXPECT_EQ(result.exitCode, 0);
    for (const char* part : {"--headless", "--play", "--scene", "--prefs", "--assets", "--seed", "--seconds", "--offline",
                             "--online", "--font", "--ads-url", "--verbose", "--help", "How to play", "Gousei",
                             "skip button", "Escape does nothing"}) {
        EXPECT_NE(result.output.find(part), std::string::npos) << part << " in\n" << result.output;
    }
}

// Run as root a read-only folder can be written, so the store is placed under a plain file.
TEST(StartUpFaults, AnUnwritableStoreIsSaidOnceAndShownOnTheScreen) {
    GameRun run("unwritable");
    run.write("plain", "a file, not a folder");
    // No path can be created below a regular file, whoever runs the test. The wait gives a
    // repeated message time to appear, which the count of exactly one would then catch.
    const auto result = run.play(toTitle + "wait 5\nexpect label StoreNoticeText progress will not be kept\n",
                                 run.file("plain") / "prefs.json");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(countOf(result.output, "progress will not be kept"), 1u) << result.output;
}

// Counterpart of the test above: a notice that showed on every start would pass there and fail
// here.
TEST(StartUpFaults, AWritableStoreShowsNoNotice) {
    GameRun run("writable");
    const auto result = run.play(toTitle + "expect not exists StoreNoticeText\n", run.file("prefs.json"));
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

struct ScriptFault {
    const char* name;
    const char* line;
    const char* expected;
};

class PlayScriptRangeTest : public testing::TestWithParam<ScriptFault> {};

// Past the clock's range a span is refused, never converted (it once returned at once).
TEST_P(PlayScriptRangeTest, IsRefusedWithTheLine) {
    GameRun run(std::string("script-range-") + GetParam().name);
    const auto result = run.play(toTitle + GetParam().line + "\n", run.file("prefs.json"));
    // A bad script line gives 1, while a refused command line gives 2.
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find(GetParam().expected), std::string::npos) << result.output;
}

// Both numbers are finite as doubles, so they parse and must be refused by range. In nanoseconds
// 1e13 seconds would be 1e22, while a signed 64-bit count ends near 9.2e18.
INSTANTIATE_TEST_SUITE_P(Spans, PlayScriptRangeTest,
                         testing::Values(ScriptFault{"Wait", "wait 1e13", "wait SECONDS (0 to"},
                                         ScriptFault{"Within", "until scene Game within 1e300", "within SECONDS (0 to"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that is not UTF-8 is refused alone: the save goes on and the next start reads the store.
TEST(StartUpFaults, ATextThatIsNotUtf8NeverStopsTheSave) {
    GameRun run("not-utf8");
    // In UTF-8 the byte E9 opens a three-byte sequence, and the newline after it cannot continue
    // one. The hex escape ends at the backslash; a hex digit placed right after E9 would be read
    // as part of it.
    const auto first = run.play(toTitle + "set-pref Name string caf\xE9\nset-pref Kept int 7\nwait 0.5\n",
                                run.file("prefs.json"));
    EXPECT_EQ(first.exitCode, 0) << first.output;
    // Kept was set after the bad text, so finding 7 here shows that the later pref was still
    // saved, while Name is simply absent.
    const auto second = run.play(toTitle + "expect pref Kept 7\nexpect pref Name (none)\n", run.file("prefs.json"));
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(countOf(second.output, "kept aside"), 0u) << second.output;
}

// A stored float past the float range once loaded as infinity, was saved as null,
// and the start after that put the whole store aside.
TEST(StartUpFaults, AFloatBeyondTheRangeCostsNothingElseOverThreeStarts) {
    GameRun run("far-float");
    run.write("prefs.json", R"({"FirstKidou": 1, "ClearStgNum": 1, "Far": 1e300, "ArchiveItem": "100000"})");
    // Each start reads the store as the one before left it, so harm done while saving shows up
    // only one start later. A float ends near 3.4e38, far below the 1e300 stored here.
    for (int start = 0; start < 3; ++start) {
        const auto result = run.play(toTitle + "expect pref ClearStgNum 1\nexpect pref ArchiveItem 100000\nwait 0.5\n",
                                     run.file("prefs.json"));
        EXPECT_EQ(result.exitCode, 0) << "start " << start << "\n" << result.output;
    }
}

}  // namespace
