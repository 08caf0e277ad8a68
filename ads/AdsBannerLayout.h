#pragma once

#include <optional>

// What the layout shifts need from the ad manager: the screen scale and
// whether a banner sizes itself. The manager publishes it when it measures
// the screen and again when the networks are set up, and withdraws it when
// it goes; without it there is no manager to ask.
class AdsBannerLayout {
public:
    struct Facts {
        float fScale = 1;
        bool bAdjustBanner = false;
    };

    static void publish(const Facts& facts);
    static void withdraw();
    static std::optional<Facts> current();

    // How far a user-interface object moves out of the way of an enlarged
    // banner; zero when nothing is enlarged or a banner sizes itself.
    static float shift(const Facts& facts, int shiftCount);
};
