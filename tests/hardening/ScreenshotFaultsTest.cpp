/*
 * Runs the game with short play scripts that take a screenshot, and checks which targets it agrees
 * to overwrite. Four targets must be refused with exit code 1 and left as they were. The last of
 * them is then freed and must succeed, so both halves share one run folder and their order
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/media/Resources.h"
#include "tests/hardening/GameRun.h"

namespace fs = std::filesystem;

namespace {

// Run as root, a screenshot onto /dev/null once renamed it aside and wrote a file in its place.
TEST(ScreenshotFaults, OnlyARegularFileOrNothingIsReplaced) {
    GameRun run("screenshot-targets");
    fs::create_directories(run.file("folder.png"));
    const fs::path victim = run.write("victim.txt", "keep me");
    fs::create_symlink(victim, run.file("link.png"));
    // shot.png does not exist yet, so that target can be refused only because of this link at its
    // .part path.
    fs::create_symlink(victim, run.file("shot.png.part"));
    for (const std::string& target : {std::string("/dev/null"), run.file("folder.png").string(),
                                     run.file("link.png").string(), run.file("shot.png").string()}) {
        const auto result = run.play("until scene Title within 3\nscreenshot " + target + "\n", run.file("prefs.json"));
        EXPECT_EQ(result.exitCode, 1) << target << "\n" << result.output;
        EXPECT_NE(result.output.find("will not replace"), std::string::npos) << result.output;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_directory(run.file("folder.png")));
    EXPECT_TRUE(fs::is_symlink(run.file("link.png")));
    bool ok = false;
    // Two links lead to this file, so its unchanged text shows that neither was written through.
    EXPECT_EQ(engine::readFileBytes(victim, ok), "keep me");

    fs::remove(run.file("shot.png.part"));
    const auto result = run.play("until scene Title within 3\nscreenshot " + run.file("shot.png").string() + "\n",
                                 run.file("prefs.json"));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(fs::is_regular_file(run.file("shot.png")));
}

}  // namespace
