#pragma once

#include <string_view>

#include "ads/AdsDataClass.h"
#include "engine/platform/Device.h"

// The device facts the ad manager keeps and the banner layout scales by,
// computed from what the device reports; each call asks the device afresh.
class AdsDevice {
public:
    // The whole record: language, size in dp, density, scale and diagonal.
    static AdsDataClass::AdsDeviceInfo setDeviceInfo();

    // Pixels as density-independent pixels, rounded.
    static int getDensitySizePub(const engine::ScreenFacts& screen, int px);
    // The density factor.
    static float getDIP(const engine::ScreenFacts& screen);
    // The screen diagonal in inches.
    static double getInch(const engine::ScreenFacts& screen);

    // A locale such as "ja_JP"; the regional Chinese variants count as English.
    static AdsDataClass::enumLanguage languageOf(std::string_view locale);
    // Read afresh at each request: the rotation runs on Japanese devices only.
    static bool isJapanese();
};
