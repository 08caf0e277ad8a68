/*
 * Runs the game binary as a separate process on prepared play scripts, each with a store that this
 * code writes first and deletes afterwards. A test passes when the process exits with 0; otherwise
 * its output is printed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Prefs.h"
#include "tests/support/RunProgram.h"

namespace {

// Plays a script of tests/fixtures/menus with the game binary, on a store of
// its own that holds a returning player's progress.
testing_support::ProgramRun playOnStore(const std::string& script, int clearedChapter) {
    // The script's name is part of the file name, so the two tests never share a store.
    const std::string prefsFile = testing::TempDir() + "nightcell-" + script + ".json";
    std::filesystem::remove(prefsFile);
    {
        // save() has to come before the launch below, because the other process sees only what is
        // in the file.
        engine::Prefs store(prefsFile);
        store.setInt("FirstKidou", 1);
        store.setInt("ClearStgNum", clearedChapter);
        // All ten endings and all six archive pieces, which is what the title's completion look
        // asks for.
        store.setString("ClearEndingNum", "1111111111");
        store.setString("ArchiveItem", "111111");
        store.save();
    }
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --online --assets " +
                                NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile + " --play " +
                                NIGHTCELL_FIXTURES + "/menus/" + script + ".play";
    testing_support::ProgramRun run = testing_support::runProgram(command);
    std::filesystem::remove(prefsFile);
    return run;
}

TEST(TitlePlayScript, EveryScreenOfTheTitleAndBack) {
    const testing_support::ProgramRun run = playOnStore("title_screens", 2);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(TitlePlayScript, TheEpilogueAndEachProfileFromTheGalleryAndBack) {
    const testing_support::ProgramRun run = playOnStore("extras", 6);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
