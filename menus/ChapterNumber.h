#pragma once

#include <optional>
#include <string_view>

// Chapters run from the prologue (0) to the last chapter (7). A number outside
// that range would start the game scene with no script to drive it.
namespace ChapterNumber {

inline constexpr int prologue = 0;
inline constexpr int last = 7;

// A chapter from a button's argument: the whole text a decimal number within
// 0..7, else none.
std::optional<int> parse(std::string_view text);

// Into 0..7.
int clamp(int chapter);

}  // namespace ChapterNumber
