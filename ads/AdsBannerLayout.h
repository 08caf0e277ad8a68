#pragma once

#include <optional>

// What the layout shifts need from the ad manager: the screen scale and
// whether a banner sizes itself.
class AdsBannerLayout {
public:
    struct Facts {
        float fScale = 1;
        bool bAdjustBanner = false;
    };

    // None while there is no ad manager to ask.
    static std::optional<Facts> current();

    // How far a user-interface object moves out of the way of an enlarged
    // banner; zero when nothing is enlarged or a banner sizes itself.
    static float shift(const Facts& facts, int shiftCount);
};
