#pragma once

#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8 as JSON needs it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isUtf8(std::string_view text);
// The text with every byte that starts no valid sequence replaced by U+FFFD.
std::string withInvalidUtf8Replaced(std::string_view text);

inline constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

}  // namespace engine
