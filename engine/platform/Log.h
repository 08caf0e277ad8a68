#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

// One debug log for the whole game, written to stderr. Tests may capture it.
class Log {
public:
    static void setLevel(LogLevel level);
    static LogLevel level();
    static void write(LogLevel level, std::string_view message);

    // Lets tests read what was logged; the capture holds every line at any level.
    static void startCapture();
    static std::string stopCapture();
};

template <class... Parts>
std::string concat(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

template <class... Parts>
void logDebug(const Parts&... parts) {
    if (Log::level() <= LogLevel::Debug) Log::write(LogLevel::Debug, concat(parts...));
}
template <class... Parts>
void logInfo(const Parts&... parts) {
    Log::write(LogLevel::Info, concat(parts...));
}
template <class... Parts>
void logWarning(const Parts&... parts) {
    Log::write(LogLevel::Warning, concat(parts...));
}
template <class... Parts>
void logError(const Parts&... parts) {
    Log::write(LogLevel::Error, concat(parts...));
}

}  // namespace engine
