#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/Prefs.h"

// Progress stored as '0'/'1' text, character n-1 for number n: the endings
// reached ("ClearEndingNum") and the archive pieces found ("ArchiveItem"). A
// damaged or hand-edited store may hold a shorter text; it reads as if padded
// with '0', so a flag is never looked up outside the text.
class FlagString {
public:
    static constexpr std::size_t endingCount = 10;
    static constexpr std::size_t archiveCount = 6;

    // At least `length` characters; absent or empty reads as all '0'.
    static std::string padded(std::string_view stored, std::size_t length);
    static std::string read(const engine::Prefs& prefs, std::string_view key, std::size_t length);

    // Flag `number` (from 1) is '1'; false outside the text.
    static bool isOn(std::string_view flags, int number);
    // Flag `number` (from 1) turned to '1'; a number outside the text changes nothing.
    static std::string withOn(std::string flags, int number);
};
