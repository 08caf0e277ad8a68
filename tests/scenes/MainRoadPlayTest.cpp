#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The acceptance road through the game binary, as a player script drives it.
TEST(MainRoadPlayScript, TitleToTheResultOfChapterOneOnAFreshStore) {
    const std::string prefsFile = testing::TempDir() + "nightcell-main-road.json";
    std::filesystem::remove(prefsFile);
    const std::string script = std::string(NIGHTCELL_FIXTURES) + "/scenes/main_road.play";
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
