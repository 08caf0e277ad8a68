#pragma once

#include <vector>

#include "engine/scene/Component.h"

// The game's one door to advertising: screens ask it to show or hide a banner
// slot (1: the bottom banner, 2: the rectangle) and to show an interstitial.
// One instance lives for the whole run. For now it records the requests.
class AdsManager : public engine::Component {
    NC_COMPONENT(AdsManager, engine::Component)
public:
    struct BannerRequest {
        int slot = 0;
        bool show = false;
        friend bool operator==(const BannerRequest&, const BannerRequest&) = default;
    };

    static AdsManager* instance();

    void onCreate() override;

    void ctrlShowBanner(int slot, bool show);
    void ctrlShowInters();

    // The requests so far, oldest first.
    const std::vector<BannerRequest>& bannerRequests() const { return bannerRequests_; }
    int intersRequests() const { return intersRequests_; }
    // As the latest request for the slot left it; hidden when never asked.
    bool isBannerShown(int slot) const;

private:
    std::vector<BannerRequest> bannerRequests_;
    int intersRequests_ = 0;
};
