#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Chapter 2 through the game binary, as a player script drives it, from a
// store that already holds chapter 1 cleared.
TEST(Chapter2PlayScript, TitleToTheResultOfChapterTwo) {
    const std::string prefsFile = testing::TempDir() + "nightcell-chapter2.json";
    {
        std::ofstream store(prefsFile, std::ios::trunc);
        store << R"({"FirstKidou": 1, "ClearStgNum": 1, "ArchiveItem": "000000"})";
    }
    const std::string script = std::string(NIGHTCELL_FIXTURES) + "/scenes/chapter2.play";
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --online --assets " +
                                NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile + " --play " + script + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = ::pclose(pipe);
    std::filesystem::remove(prefsFile);
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
}

}  // namespace
