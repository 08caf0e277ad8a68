/*
 * Reads the screen facts from the shared ad manager and turns them into a layout distance.
 */
#include "ads/AdsBannerLayout.h"

#include "ads/AdsManager.h"

namespace {

constexpr float bannerHeight = 50;

}  // namespace

std::optional<AdsBannerLayout::Facts> AdsBannerLayout::current() {
    const AdsManager* ads = AdsManager::instance();
    if (ads == nullptr) return std::nullopt;
    return Facts{ads->C_DeviceInfo.fScale, ads->bAdjustBanner};
}

float AdsBannerLayout::shift(const Facts& facts, int shiftCount) {
    // The negated comparison also sends a NaN scale to 0.
    if (facts.bAdjustBanner || !(facts.fScale > 1)) return 0;
    // Scale 1.5, count 1: (75 - 50) / 1.5 * 2 is about 33.3.
    return (facts.fScale * bannerHeight - bannerHeight) / facts.fScale * 2 *
           static_cast<float>(shiftCount);
}
