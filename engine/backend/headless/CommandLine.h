#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game's command line.
struct CommandLine {
    bool headless = false;
    std::string playScript;
    std::string scene;
    std::string prefsPath;
    std::string assetsDir;
    std::uint64_t seed = 1;
    double seconds = 5;  // how long a headless run without a script lasts
    bool verbose = false;
    bool help = false;
    // The network check's answer fixed: "online", "offline", or empty to ask the system.
    std::string network;
    std::string fontFile;

    // Empty on success, else what is wrong.
    static std::string parse(const std::vector<std::string>& args, CommandLine& out);
    static const char* usage();
};

}  // namespace engine
