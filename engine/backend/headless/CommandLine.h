#pragma once

#include <cstdint>
#include <map>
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
    // The values of the game's own options, by option name ("--name").
    std::map<std::string, std::string> gameValues;

    // Empty on success, else what is wrong. `gameOptions` names the game's
    // own options, each taking one value.
    static std::string parse(const std::vector<std::string>& args, CommandLine& out,
                             const std::vector<std::string>& gameOptions = {});
    static const char* usage();
};

}  // namespace engine
