#include "ads/AdsBannerLayout.h"

namespace {

std::optional<AdsBannerLayout::Facts>& published() {
    static std::optional<AdsBannerLayout::Facts> facts;
    return facts;
}

constexpr float bannerHeight = 50;

}  // namespace

void AdsBannerLayout::publish(const Facts& facts) {
    published() = facts;
}

void AdsBannerLayout::withdraw() {
    published().reset();
}

std::optional<AdsBannerLayout::Facts> AdsBannerLayout::current() {
    return published();
}

float AdsBannerLayout::shift(const Facts& facts, int shiftCount) {
    if (facts.bAdjustBanner || !(facts.fScale > 1)) return 0;
    return (facts.fScale * bannerHeight - bannerHeight) / facts.fScale * 2 *
           static_cast<float>(shiftCount);
}
