#pragma once

#include <string>

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = "nightcell";
};

// Runs the game in a window until it quits; the exit code of the program.
int runWindowed(Engine& engine, const WindowOptions& options);

}  // namespace engine
