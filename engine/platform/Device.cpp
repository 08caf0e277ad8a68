/*
 * Keeps what is known of the machine in one process-wide state that setters write and the game
 * reads. Requests go the other way: a window size to the registered handler, quitting to the
 * current engine, and either is dropped when there is none to take it.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>

#include "engine/Engine.h"

namespace engine {

namespace {

struct DeviceState {
    ScreenFacts screen;
    std::optional<std::string> locale;
    std::function<void(int, int, bool)> resolutionHandler;
    bool backKey = false;
};

DeviceState& state() {
    static DeviceState device;
    return device;
}

std::string localeFromEnvironment() {
    // The first variable that is set and not empty wins, so LC_ALL overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// "ja_JP.UTF-8@euro" gives "ja_JP".
std::string withoutEncoding(std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    return locale;
}

}  // namespace

ScreenFacts Device::screen() { return state().screen; }
void Device::setScreen(const ScreenFacts& facts) { state().screen = facts; }

std::string Device::systemLocale() {
    // An override is trimmed like the environment's value. An empty one still hides the
    // environment and gives no locale.
    return withoutEncoding(state().locale ? *state().locale : localeFromEnvironment());
}

std::string Device::systemLanguage() {
    const std::string locale = systemLocale();
    // Both "ja_JP" and "ja-JP" give "ja".
    std::string language = locale.substr(0, locale.find_first_of("_-"));
    for (char& c : language) {
        // A character that is not a letter makes the whole language unknown. The cast matters
        // because std::isalpha is undefined for negative values.
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

void Device::setLocaleOverride(std::optional<std::string> locale) { state().locale = std::move(locale); }

void Device::requestResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    if (state().resolutionHandler) state().resolutionHandler(width, height, fullScreen);
}

void Device::onResolutionRequest(std::function<void(int, int, bool)> handler) {
    state().resolutionHandler = std::move(handler);
}

void Device::quit() {
    if (Engine::hasCurrent()) Engine::current().requestQuit();
}

bool Device::backKeyPressed() { return state().backKey; }
void Device::setBackKeyPressed(bool pressed) { state().backKey = pressed; }

}  // namespace engine
