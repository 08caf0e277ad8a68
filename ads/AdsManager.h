#pragma once

#include <string>
#include <vector>

#include "ads/AdsBannerRequests.h"
#include "ads/AdsConfigTarget.h"
#include "ads/AdsDataClass.h"
#include "ads/AdsManagerBanner.h"
#include "ads/AdsManagerInters.h"
#include "ads/RewardedVideoAd.h"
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

    // The interstitial: its template, then the controller made from it.
    struct AdsPropertyInters {
        std::string goAdsInters;
        engine::Ref<AdsManagerInters> gcAdsInters;
    };

    static constexpr float callerDefaultDelay = 9999;
    static constexpr const char* nativeCanvasName = "NendAdNative_Canvas";
    static constexpr const char* nativeCanvasTemplate = "Ads/NativeAd/NendAdNative_Canvas";

    std::string url;
    int iWebViewRate = 0;
    AdsDataClass::AdsWWWInfo C_WWWInfo;
    std::string goExtraTemplate;
    AdsDataClass::AdsDeviceInfo C_DeviceInfo;
    int iBannerNum = 0;
    std::vector<AdsPropertyBanner> C_PropertyBanner;
    AdsPropertyInters C_PropertyInters;
    bool bAdjustBanner = false;
    // The rewarded video's template; the network found or made from it.
    std::string C_MovieReward;
    engine::Ref<RewardedVideoAd> movieReward;
    std::string strMovieAppID;
    bool bVideoForReward = false;
    engine::Ref<engine::GameObject> goNativeCanvas;
    int iNativeRefreshSec = 60;

    static AdsManager* instance();

    void readFields(engine::Fields& fields) override;
    void onCreate() override;
    void onStart() override;

    void ctrlShowBanner(int slot, bool show);
    // Callers pass a delay of 9999 for the configured one.
    void ctrlShowInters(bool countFrequency, float delay);

    void NendAdNative_View(bool show);
    void NendAdNative_Reflesh();

    void Video_Init();
    void ReloadMovie() { Video_Init(); }
    bool CheckShowVideo() const;
    void ctrlShowVideo() { playVideo(false); }
    void ctrlShowVideo_OnReward() { playVideo(true); }
    bool bAdsReady() const { return pendingBanners_.ready(); }

    // The slot component of banner slot `slot` (1-based); none when it has none.
    AdsManagerBanner* bannerSlot(int slot) const;

    int bannerSlotCount() const override { return static_cast<int>(C_PropertyBanner.size()); }
    AdsDataClass::AdsDataBanner* bannerData(int slot) override;
    AdsDataClass::AdsDataInters* intersData() override;
    void setWebView(const std::string& page, int rate) override;
    void AdAwake() override;

    // The callers' requests so far, oldest first.
    const std::vector<BannerRequest>& bannerRequests() const { return bannerRequests_; }
    int intersRequests() const { return intersRequests_; }
    // Whether some network's banner of the slot is on screen.
    bool isBannerShown(int slot) const;

private:
    void createBannerSlots();
    void createInterstitial();
    void findMovieReward();
    void playVideo(bool forReward);
    void startConfiguration();
    void applyBanner(int slot, bool show);

    AdsBannerRequests pendingBanners_;
    std::vector<BannerRequest> bannerRequests_;
    int intersRequests_ = 0;
};
