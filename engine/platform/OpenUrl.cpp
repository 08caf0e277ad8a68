/*
 * Checks a link against a short list of schemes and hands it to a launcher. open() asks
 * isAllowed() first, so a replaced launcher sees the same accepted links as the desktop opener.
 * The launcher is shared by the whole process and an empty one means xdg-open.
 */
#include "engine/platform/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {

namespace {

// Held in a function so that it is built on first use, whatever the order in which other statics
// start.
OpenUrl::Launcher& customLauncher() {
    static OpenUrl::Launcher launcher;
    return launcher;
}

bool schemeIs(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

bool launchDesktopOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // argv needs writable, null-terminated strings, hence the two local copies; the null pointer
    // ends the list.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed != 0) {
        logWarning("cannot start xdg-open to open a link");
        return false;
    }
    // The opener may wait for the program it starts; reap it without blocking the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool OpenUrl::isAllowed(std::string_view url) {
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    for (std::string_view web : {"http", "https"}) {
        // A web link names a host: "https://" and something after it.
        if (schemeIs(url, web)) return url.substr(web.size() + 1).starts_with("//") && url.size() > web.size() + 3;
    }
    // "mailto:" is 7 characters, so at least one more must follow.
    return schemeIs(url, "mailto") && url.size() > 7;
}

bool OpenUrl::open(std::string_view url) {
    if (!isAllowed(url)) {
        std::string shown(url);
        // Control characters are masked so that a refused link cannot break the log line or send
        // codes to a terminal.
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        }
        logWarning("refused to open the link \"", shown, "\": only http, https and mailto links open");
        return false;
    }
    const std::string link(url);
    if (customLauncher()) return customLauncher()(link);
    return launchDesktopOpener(link);
}

void OpenUrl::setLauncher(Launcher launcher) { customLauncher() = std::move(launcher); }

}  // namespace engine
