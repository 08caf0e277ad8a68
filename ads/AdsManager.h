#pragma once

#include <string>
#include <vector>

#include "ads/AdsBannerRequests.h"
#include "ads/AdsConfigTarget.h"
#include "ads/AdsDataClass.h"
#include "ads/AdsManagerBanner.h"
#include "engine/scene/Component.h"

// The game's one door to advertising: screens ask it to show or hide a banner
// slot (1: the bottom banner, 2: the rectangle) and to show an interstitial.
// One instance lives for the whole run. When created it measures the screen,
// makes the banner slots and starts the remote configuration; until that is
// handed over (AdAwake) banner wishes are remembered and replayed afterwards.
class AdsManager : public engine::Component, public AdsConfigTarget {
    NC_COMPONENT(AdsManager, engine::Component)
public:
    struct BannerRequest {
        int slot = 0;
        bool show = false;
        friend bool operator==(const BannerRequest&, const BannerRequest&) = default;
    };

    // One banner slot: its template, then the slot component made from it.
    struct AdsPropertyBanner {
        std::string goAdsBanner;
        engine::Ref<AdsManagerBanner> gcAdsBanner;
    };

    std::string url;
    int iWebViewRate = 0;
    AdsDataClass::AdsWWWInfo C_WWWInfo;
    std::string goExtraTemplate;
    AdsDataClass::AdsDeviceInfo C_DeviceInfo;
    int iBannerNum = 0;
    std::vector<AdsPropertyBanner> C_PropertyBanner;
    // The interstitial's values from the remote configuration.
    AdsDataClass::AdsDataInters C_DataInters;
    bool bAdjustBanner = false;

    static AdsManager* instance();

    void readFields(engine::Fields& fields) override;
    void onCreate() override;

    void ctrlShowBanner(int slot, bool show);
    void ctrlShowInters();
    bool bAdsReady() const { return pendingBanners_.ready(); }

    // The slot component of banner slot `slot` (1-based); none when it has none.
    AdsManagerBanner* bannerSlot(int slot) const;

    int bannerSlotCount() const override { return static_cast<int>(C_PropertyBanner.size()); }
    AdsDataClass::AdsDataBanner* bannerData(int slot) override;
    AdsDataClass::AdsDataInters* intersData() override { return &C_DataInters; }
    void setWebView(const std::string& page, int rate) override;
    void AdAwake() override;

    // The callers' requests so far, oldest first.
    const std::vector<BannerRequest>& bannerRequests() const { return bannerRequests_; }
    int intersRequests() const { return intersRequests_; }
    // As the latest request for the slot left it; hidden when never asked.
    bool isBannerShown(int slot) const;

private:
    void createBannerSlots();
    void startConfiguration();
    void applyBanner(int slot, bool show);

    AdsBannerRequests pendingBanners_;
    std::vector<BannerRequest> bannerRequests_;
    int intersRequests_ = 0;
};
