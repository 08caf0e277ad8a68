#pragma once

#include <string>

namespace engine {

// The system clipboard while a window is open (SDL's); a headless run keeps
// the text in the process, where tests read it back.
class Clipboard {
public:
    static bool setText(const std::string& text);
    static std::string text();
};

}  // namespace engine
