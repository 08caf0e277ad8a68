#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens links in the desktop's own program (xdg-open, started directly, never
// through a shell). Only http, https and mailto links are opened; anything
// else, or a link with control characters in it, is refused.
class OpenUrl {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    static bool isAllowed(std::string_view url);
    // False when refused or when the opener could not be started.
    static bool open(std::string_view url);
    // Replaces the desktop opener (tests record); an empty launcher restores it.
    static void setLauncher(Launcher launcher);
};

}  // namespace engine
