#pragma once

#include <optional>
#include <string>
#include <string_view>

// One progress report of the rewarded video: "state:X;appId:Y;adnetworkKey:Z",
// of which only the values count. Codes 1 to 5 are the five known states.
struct MovieRewardStatus {
    static constexpr int prepareSuccess = 1;
    static constexpr int startPlaying = 2;
    static constexpr int finishedPlaying = 3;
    static constexpr int failedPlaying = 4;
    static constexpr int adClose = 5;

    int code = 0;
    std::string appId;
    std::string networkKey;

    // None for an unknown state; a field without a value reads as empty.
    static std::optional<MovieRewardStatus> parse(std::string_view message);
    // The message the network sends for a state name.
    static std::string message(std::string_view state, std::string_view appId,
                               std::string_view networkKey);
};
