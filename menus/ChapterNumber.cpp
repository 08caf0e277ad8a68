/*
 * Checks chapter text against the allowed range and pulls numbers into it: "8" parses to none,
 * while clamp(8) gives 7.
 */
#include "menus/ChapterNumber.h"

#include <algorithm>

#include "engine/platform/NumberText.h"

namespace ChapterNumber {

std::optional<int> parse(std::string_view text) {
    const auto number = engine::parseInt(text);
    if (!number || *number < prologue || *number > last) return std::nullopt;
    return number;
}

int clamp(int chapter) { return std::clamp(chapter, prologue, last); }

}  // namespace ChapterNumber
