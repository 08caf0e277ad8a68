/*
 * Turns text into numbers and back with from_chars and to_chars, which ignore the locale. The
 * public parsers share one template that insists on using up the whole text.
 */
#include "engine/platform/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    // Needed before front(), which is undefined on an empty view.
    if (text.empty()) return std::nullopt;
    // from_chars takes no leading '+', but data may carry one.
    if (text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests matter: "12px" parses 12 without an error but stops at 'p', while a number too
    // large for T sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<double> parseDouble(std::string_view text) {
    auto value = parseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    auto value = parseWhole<float>(text);
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string shortestText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace engine
