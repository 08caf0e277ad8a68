#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict number parsing for text from data and buttons: the whole text must be
// the number, with '.' as the decimal point whatever the locale. Surrounding
// spaces are not allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// The shortest decimal text that reads back as the same float: 1 gives "1",
// 3.1 gives "3.1".
std::string shortestText(float value);

}  // namespace engine
