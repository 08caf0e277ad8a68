#pragma once

#include <string>

namespace engine {

// Writes what the screen shows, as a 640 x 1136 PNG, through the drawing the
// backend installed. The file is replaced whole or not at all.
class ScreenCapture {
public:
    static bool toFile(const std::string& file, std::string& error);
};

}  // namespace engine
