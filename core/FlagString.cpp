/*
 * Handles flag texts by value, so withOn returns a changed copy that the caller must store itself.
 */
#include "core/FlagString.h"

std::string FlagString::padded(std::string_view stored, std::size_t length) {
    std::string flags(stored);
    // Only ever lengthens: "01" padded to 6 gives "010000", while a longer text keeps its extra
    // characters.
    if (flags.size() < length) flags.append(length - flags.size(), '0');
    return flags;
}

std::string FlagString::read(const engine::Prefs& prefs, std::string_view key, std::size_t length) {
    return padded(prefs.getString(key), length);
}

bool FlagString::isOn(std::string_view flags, int number) {
    return number >= 1 && static_cast<std::size_t>(number) <= flags.size() && flags[number - 1] == '1';
}

std::string FlagString::withOn(std::string flags, int number) {
    if (number >= 1 && static_cast<std::size_t>(number) <= flags.size()) flags[number - 1] = '1';
    return flags;
}
