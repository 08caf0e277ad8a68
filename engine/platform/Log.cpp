/*
 * Sends a message to the capture buffer while capturing is on and, separately, to stderr when its
 * level reaches the threshold. The level, the flag and the buffer are one shared state behind the
 * static methods.
 */
#include "engine/platform/Log.h"

#include <iostream>

namespace engine {
namespace {

LogLevel currentLevel = LogLevel::Warning;
bool capturing = false;
std::string captured;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Silent: break;
    }
    return "";
}

}  // namespace

void Log::setLevel(LogLevel level) { currentLevel = level; }
// While capturing this answers Debug, because logDebug asks here before it builds its text and
// would otherwise skip the line.
LogLevel Log::level() { return capturing ? LogLevel::Debug : currentLevel; }

void Log::write(LogLevel level, std::string_view message) {
    if (capturing) {
        captured.append(message);
        captured.push_back('\n');
    }
    // Checked after the capture, so at the default Warning an info line is captured but not
    // printed.
    if (level < currentLevel) return;
    std::cerr << "[" << levelName(level) << "] " << message << '\n';
}

void Log::startCapture() {
    capturing = true;
    captured.clear();
}

std::string Log::stopCapture() {
    capturing = false;
    return std::move(captured);
}

}  // namespace engine
