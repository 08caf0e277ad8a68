#pragma once

#include <string>

#include "ads/InterstitialAd.h"

// The desktop has no ad networks: a full-screen picture labelled with the
// network stands in for its interstitial, with a close button. Like a real
// one it takes the game into the background while it is up.
class DesktopInterstitialAd : public InterstitialAd {
    NC_COMPONENT(DesktopInterstitialAd, InterstitialAd)
public:
    // The screen's template; its child "Caption" gets the network's name and
    // its button "CloseBtn" closes the ad.
    std::string goScreen = "Ads/Inters/IntersScreen";

    void readFields(engine::Fields& fields) override;
    void setUp(const InterstitialAdSetup& setup) override;
    void show(std::string_view spot, engine::GameObject* closeTarget) override;
    bool isShowing() const override;

    void closeAd();

private:
    InterstitialAdSetup setup_;
    engine::Ref<engine::GameObject> screen_;
    engine::Ref<engine::GameObject> closeTarget_;
};
