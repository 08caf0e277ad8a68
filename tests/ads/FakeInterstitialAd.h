#pragma once

#include <string>
#include <vector>

#include "ads/InterstitialAd.h"
#include "ads/RewardedVideoAd.h"

// An interstitial network that only records what it is asked; a test closes it.
class FakeInterstitialAd : public InterstitialAd {
    NC_COMPONENT(FakeInterstitialAd, InterstitialAd)
public:
    std::vector<InterstitialAdSetup> setups;
    std::vector<std::string> shownSpots;
    bool showing = false;

    void setUp(const InterstitialAdSetup& setup) override { setups.push_back(setup); }
    void show(std::string_view spot, engine::GameObject* closeTarget) override;
    bool isShowing() const override { return showing; }
    // Reports the close as the Adfurikun network does.
    void close();

private:
    engine::Ref<engine::GameObject> closeTarget_;
};

// A rewarded-video network that records its calls; a test sends its reports.
class FakeRewardedVideoAd : public RewardedVideoAd {
    NC_COMPONENT(FakeRewardedVideoAd, RewardedVideoAd)
public:
    std::vector<std::string> initialized;
    std::vector<std::string> played;
    bool prepared = true;

    void initialize(const std::string& appId) override { initialized.push_back(appId); }
    bool isPrepared(const std::string&) const override { return prepared; }
    void play(const std::string& appId) override { played.push_back(appId); }
};
