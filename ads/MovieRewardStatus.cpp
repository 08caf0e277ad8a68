/*
 * Converts between a rewarded video's text message and its status record. message writes the
 * fields separated by ';', each as a name, a ':' and a value, and parse reads them back by
 * position, without checking the field names.
 */
#include "ads/MovieRewardStatus.h"

#include <array>
#include <vector>

namespace {

// The order sets the codes: a state's code is its index plus 1, so "PrepareSuccess" is 1 and
// "AdClose" is 5. 0 is left for an unknown state.
constexpr std::array<std::string_view, 5> stateNames{"PrepareSuccess", "StartPlaying",
                                                     "FinishedPlaying", "FailedPlaying", "AdClose"};

// Always gives at least one part, even for empty text, so parse may read fields[0] unchecked.
// "a;;b" gives three parts, the middle one empty.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The text between the first and the second ':'.
std::string_view valueOf(std::string_view field) {
    // "appId:12:x" gives "12"; a field without a colon gives an empty value.
    const std::size_t first = field.find(':');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = field.substr(first + 1);
    return rest.substr(0, rest.find(':'));
}

}  // namespace

std::optional<MovieRewardStatus> MovieRewardStatus::parse(std::string_view message) {
    const std::vector<std::string_view> fields = split(message, ';');
    const std::string_view state = valueOf(fields[0]);
    MovieRewardStatus status;
    for (std::size_t i = 0; i < stateNames.size(); ++i) {
        if (stateNames[i] == state) status.code = static_cast<int>(i) + 1;
    }
    // An unknown state voids the whole message, while a missing id or key only leaves its default.
    if (status.code == 0) return std::nullopt;
    if (fields.size() > 1) status.appId = valueOf(fields[1]);
    if (fields.size() > 2) status.networkKey = valueOf(fields[2]);
    return status;
}

std::string MovieRewardStatus::message(std::string_view state, std::string_view appId,
                                       std::string_view networkKey) {
    std::string text = "state:";
    text.append(state).append(";appId:").append(appId);
    // An empty key drops the whole third field.
    if (!networkKey.empty()) text.append(";adnetworkKey:").append(networkKey);
    return text;
}
