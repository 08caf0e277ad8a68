/*
 * Declares a manager component whose AdsConfigTarget overrides give access to the data that
 * configuration can change: the slots' banner data, the interstitial data and the web-view page.
 * AdAwake marks the end of that phase and lets banner requests through to the slots.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/AdsBannerRequests.h"
#include "ads/AdsConfigTarget.h"
#include "ads/AdsDataClass.h"
#include "ads/AdsManagerBanner.h"
#include "engine/scene/Component.h"

// The ad manager's start, hand-over and banner requests, put together from
// the ads pieces the way the game's manager owns them.
class ProbeAdsManager : public engine::Component, public AdsConfigTarget {
    NC_COMPONENT(ProbeAdsManager, engine::Component)
public:
    AdsDataClass::AdsWWWInfo C_WWWInfo;
    engine::Args goAdsBanner;  // slot templates; index = slot - 1
    AdsDataClass::AdsDeviceInfo C_DeviceInfo;
    AdsDataClass::AdsDataInters C_DataInters;
    std::string url;
    int iWebViewRate = 0;
    bool bAdjustBanner = false;
    // Raised at the start of each AdAwake, so a second hand-over shows up as 2.
    int adAwakeCalls = 0;
    // Entries may be null; slot 1 is at index 0.
    std::vector<engine::Ref<AdsManagerBanner>> slots;

    static ProbeAdsManager* find();

    void readFields(engine::Fields& fields) override;
    void onCreate() override;
    void onDestroy() override;

    void ctrlShowBanner(int slot, bool show);
    bool ready() const { return requests_.ready(); }

    int bannerSlotCount() const override { return static_cast<int>(slots.size()); }
    AdsDataClass::AdsDataBanner* bannerData(int slot) override;
    AdsDataClass::AdsDataInters* intersData() override { return &C_DataInters; }
    void setWebView(const std::string& page, int rate) override;
    void AdAwake() override;

private:
    AdsBannerRequests requests_;
};
