#pragma once

#include <string>

#include "engine/backend/headless/Driver.h"

namespace testing_support {

// The result and game-over screens bring up an interstitial stand-in; closing
// it brings the game back from the background, which opens the rectangle-ad
// pop-up (unless the network was one whose trip away is the game's own).
// Both are closed as a player closes them. Empty when it went so.
inline std::string closeScreenAds(engine::Driver& driver, double within = 3.0) {
    if (!driver.advanceUntil([&] { return driver.find("IntersScreen(Clone)") != nullptr; }, within))
        return "no interstitial came up";
    if (std::string error = driver.tap("IntersScreen(Clone)/CloseBtn"); !error.empty()) return error;
    driver.stepFrame();
    if (driver.find("AdRectan(Clone)") == nullptr) return "";
    return driver.tap("AdRectan(Clone)/AdRectCloseBtn");
}

}  // namespace testing_support
