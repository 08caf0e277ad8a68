#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

// The game binary, headless, on its own assets and a fresh store.
TEST(StartUpPlay, FromAFreshStoreTheGameReachesTheTitleWithinItsFirstSecond) {
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("nightcell-core-startup-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(prefs);
    const std::string command = std::string(NIGHTCELL_BINARY) + " --headless --assets " + NIGHTCELL_SOURCE_ASSETS +
                                " --prefs " + prefs.string() + " --play " + NIGHTCELL_FIXTURES +
                                "/core/startup.play 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = ::pclose(pipe);
    std::filesystem::remove(prefs);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("play script passed"), std::string::npos) << output;
}
