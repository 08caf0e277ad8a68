/*
 * Turns the raw screen facts and the locale into the record the ad manager keeps. setDeviceInfo
 * calls the other helpers, which are also usable alone. Density and dpi go through the usable
 * functions before any division, so zero, negative or non-finite reports are replaced. Nothing is
 * cached.
 */
#include "ads/AdsDevice.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

constexpr int baseWidthDp = 320;

// A display that reports no density would divide by zero: treat it as 1.
float usableDensity(const engine::ScreenFacts& screen) {
    return std::isfinite(screen.density) && screen.density > 0 ? screen.density : 1.0f;
}

float usableDpi(float dpi, const engine::ScreenFacts& screen) {
    // Falls back to 160 dots per inch times the density, as 160 dpi is the density at which one dp
    // equals one pixel.
    return std::isfinite(dpi) && dpi > 0 ? dpi : 160 * usableDensity(screen);
}

}  // namespace

int AdsDevice::getDensitySizePub(const engine::ScreenFacts& screen, int px) {
    // Adding 0.5 before the cut to int rounds to nearest: 1001 px at density 3 is 333.67, which
    // gives 334.
    return static_cast<int>(static_cast<float>(px) / usableDensity(screen) + 0.5f);
}

float AdsDevice::getDIP(const engine::ScreenFacts& screen) {
    return usableDensity(screen);
}

double AdsDevice::getInch(const engine::ScreenFacts& screen) {
    const float w = static_cast<float>(screen.width) / usableDpi(screen.xdpi, screen);
    const float h = static_cast<float>(screen.height) / usableDpi(screen.ydpi, screen);
    // For example, 480 by 640 pixels at 160 dpi is 3 by 4 inches, so the diagonal is 5.
    return std::sqrt(static_cast<double>(w * w + h * h));
}

AdsDataClass::enumLanguage AdsDevice::languageOf(std::string_view locale) {
    using L = AdsDataClass::enumLanguage;
    // Without a separator `cut` is npos, and substr then takes the whole locale.
    const std::size_t cut = locale.find_first_of("_-");
    std::string language(locale.substr(0, cut));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A bare "zh" is Chinese, while "zh_TW" or "zh-CN" is English.
    if (language == "zh") return cut == std::string_view::npos ? L::Chinese : L::English;
    const struct {
        std::string_view code;
        L language;
    } known[] = {{"ja", L::Japanese}, {"en", L::English}, {"ko", L::Korean}, {"fr", L::French},
                 {"de", L::German},   {"it", L::Italian}, {"es", L::Spanish}};
    for (const auto& entry : known) {
        if (entry.code == language) return entry.language;
    }
    return L::English;
}

bool AdsDevice::isJapanese() {
    return languageOf(engine::Device::systemLocale()) == AdsDataClass::enumLanguage::Japanese;
}

AdsDataClass::AdsDeviceInfo AdsDevice::setDeviceInfo() {
    AdsDataClass::AdsDeviceInfo info;
    info.E_Language = languageOf(engine::Device::systemLocale());
    info.iWidthDp = getDensitySizePub(engine::Device::screen(), engine::Device::screen().width);
    info.iHeightDp = getDensitySizePub(engine::Device::screen(), engine::Device::screen().height);
    info.fDensityW = info.fDensityH = getDIP(engine::Device::screen());
    // Only the width sets the scale: 480 dp gives 1.5, and 320 dp or less keeps the default 1.
    if (info.iWidthDp > baseWidthDp) info.fScale = static_cast<float>(info.iWidthDp) / baseWidthDp;
    info.dInch = getInch(engine::Device::screen());
    return info;
}
