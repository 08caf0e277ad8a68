/*
 * Tests play scripts at two levels. The command line test runs the game binary on script files and
 * reads its exit code and output. The fixture runs script text inside the test process, against
 * the "Taps" scene, and keeps the message of the last run in error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/headless/PlayScript.h"
#include "tests/support/RunProgram.h"
#include "tests/support/EngineTest.h"

namespace {

// Runs the game binary; stdout and stderr together.
testing_support::ProgramRun runGame(const std::string& arguments) {
    return testing_support::runProgram(std::string(NIGHTCELL_BINARY) + " " + arguments);
}

std::string fixture(const std::string& name) { return std::string(NIGHTCELL_FIXTURES) + "/" + name; }

}  // namespace

TEST(PlayScriptCommandLine, APassingScriptExitsZeroAndAWrongExpectSaysWhatItSaw) {
    const std::string common = "--headless --assets " + fixture("") + " --prefs /tmp/nightcell-play-test.json --scene Taps";
    const auto pass = runGame(common + " --play " + fixture("taps.play"));
    EXPECT_EQ(pass.exitCode, 0) << pass.output;

    const auto fail = runGame(common + " --play " + fixture("wrong.play"));
    EXPECT_NE(fail.exitCode, 0);
    // A failed expectation is reported with script name, line and command, then with what the
    // label really showed.
    EXPECT_NE(fail.output.find("wrong.play:3: expect label Canvas/Counter two"), std::string::npos) << fail.output;
    EXPECT_NE(fail.output.find("label Canvas/Counter \"one\""), std::string::npos) << fail.output;

    EXPECT_NE(runGame("--frobnicate").exitCode, 0);
    EXPECT_NE(runGame(common + " --scene NoSuchScene").exitCode, 0);
    std::filesystem::remove("/tmp/nightcell-play-test.json");
}

class PlayScriptTest : public testing_support::EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(engine().loadSceneNow("Taps")); }
    bool play(const std::string& text) {
        // Each call gets a new script, so error belongs to that run alone; the scene, clock and
        // store carry over from one call to the next.
        engine::PlayScript script(driver());
        const bool ok = script.run(text, "test.play");
        error = script.error();
        return ok;
    }
    std::string error;
};

TEST_F(PlayScriptTest, CommandsAndConditions) {
    // A string value runs to the end of its line, spaces included, so Name becomes "a b". A key
    // that is absent compares as "(none)".
    EXPECT_TRUE(play("set-pref ClearStgNum int 2\nset-pref Name string a b\nset-pref Vol float 0.5\n"
                     "expect pref ClearStgNum 2\nexpect pref Name a b\nexpect pref Vol 0.5\nexpect pref Nope (none)\n"
                     "wait 1.5\n"))
        << error;
    // The clock counts microseconds, so 1.5 s is 1,500,000. The match is exact because the
    // commands before the wait take no game time.
    EXPECT_EQ(engine().clock().now(), 1'500'000);
    // A leading ~ asks for a part of the text: "one" contains "ne" but not "two".
    EXPECT_TRUE(play("tap-until OneBtn label Canvas/Counter one within 2\n"
                     "expect label Canvas/Counter ~ne\nexpect not label Canvas/Counter ~two\n"))
        << error;
    EXPECT_FALSE(play("until label Canvas/Counter never within 0.5"));
    EXPECT_NE(error.find("within 0.5 s"), std::string::npos) << error;
    EXPECT_FALSE(play("tap Door"));
    EXPECT_NE(error.find("Door is inactive"), std::string::npos) << error;
    EXPECT_FALSE(play("dance"));
    // 1.5 is no int, and the script fails instead of cutting it to 1.
    EXPECT_FALSE(play("set-pref K int 1.5"));
    EXPECT_FALSE(play("screenshot /tmp/x.png")) << "no renderer in this test";
    EXPECT_NE(error.find("drawing is not built"), std::string::npos);
}
