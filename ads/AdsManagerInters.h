#pragma once

#include <string>
#include <string_view>

#include "ads/AdsDataClass.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The interstitial controller: decides whether a request shows an ad (every
// iFrequency-th counted one), which of four networks shows it (by weight,
// without replacement over a cycle) and after how long. While the Adfurikun
// interstitial is up a touch blocker lies over the game. Kept for the run,
// so an ad asked for on one screen may come up on the next.
class AdsManagerInters : public engine::Component {
    NC_COMPONENT(AdsManagerInters, engine::Component)
public:
    AdsDataClass::AdsDataInters C_DataInters;
    engine::Ref<engine::GameObject> goTouchBlocker;

    void readFields(engine::Fields& fields) override;
    void onCreate() override;

    // Sets the four networks up, once, after the remote configuration is in.
    void AwakeInters();
    void setDispersion(bool countFrequency, float delay);
    // Any name but the four networks' is ignored.
    void setShow(std::string_view network, float delay);
    void AdfurikunIntersAdClose();

    void OnFinishLoadInterstitialAdNend() {}
    void OnShowInterstitialAdNend() {}
    void OnClickInterstitialAdNend() {}

    void NendPrepara();
    void ImPrepara();
    void ZucksPrepara();
    void AdfuriPrepara();

    // The draw's range: the weights of networks in use only.
    int weightInUse(std::string_view network) const;

private:
    // A redraw is the one retry a request gets when its network cannot show.
    void choose(bool countFrequency, float delay, bool redraw);
    // None when every weight in use is 0 and no network is in use.
    const char* draw();
    engine::Routine scSetShow(std::string network, float delay, bool redraw);
    bool showOn(std::string_view network);
    InterstitialAd* createNetwork(const std::string& templatePath, const char* name,
                                  const InterstitialAdSetup& setup);
    void raiseTouchBlocker();
    bool anyInUse() const;

    bool awake_ = false;
};
