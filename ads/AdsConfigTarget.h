#pragma once

#include <string>

#include "ads/AdsDataClass.h"

// What the remote configuration writes into and hands over to: the ad
// manager. It sits on the same object as the fetch, which finds it there.
class AdsConfigTarget {
public:
    virtual ~AdsConfigTarget() = default;

    virtual int bannerSlotCount() const = 0;
    // The record of banner slot `slot` (1-based); none when the slot has no component.
    virtual AdsDataClass::AdsDataBanner* bannerData(int slot) = 0;
    // None when there is no interstitial.
    virtual AdsDataClass::AdsDataInters* intersData() = 0;
    virtual void setWebView(const std::string& url, int rate) = 0;
    // Called exactly once per fetch, after the values are in.
    virtual void AdAwake() = 0;
};
