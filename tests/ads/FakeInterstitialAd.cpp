/*
 * Registers both recording ad networks and implements the interstitial's cycle: show keeps the
 * spot and the close target, and close reports back to that target.
 */
#include "FakeInterstitialAd.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/script/Send.h"

NC_METHODS(FakeInterstitialAd)
NC_REGISTER_COMPONENT(FakeInterstitialAd)
NC_METHODS(FakeRewardedVideoAd)
NC_REGISTER_COMPONENT(FakeRewardedVideoAd)

void FakeInterstitialAd::show(std::string_view spot, engine::GameObject* closeTarget) {
    shownSpots.emplace_back(spot);
    showing = true;
    closeTarget_ = closeTarget;
}

void FakeInterstitialAd::close() {
    // Cleared before the message goes out, so a receiver asking isShowing() already gets false.
    showing = false;
    engine::send(closeTarget_.get(), "AdfurikunIntersAdClose");
}
