#pragma once

#include "engine/scene/Component.h"

// Watches the game going to the background and coming back: a player who
// left and returned gets the rectangle-ad pop-up, unless the game itself sent
// them away (a rewarded video, a Zucks interstitial). Also switches the
// native ad and banner slots 1 to 3 together.
class AdsViewSeting : public engine::Component {
    NC_COMPONENT(AdsViewSeting, engine::Component)
public:
    // The tall-screen threshold: height over width.
    static constexpr float tallRatio = 1.64f;

    bool bTallScreen = false;
    bool bWentBackground = false;
    // Cleared just before the game plays a video whose pause is its own.
    bool bWatchPause = true;
    bool bVideoShown = false;
    bool bViewBanner1 = false;
    bool bViewBanner2 = false;
    bool bViewBanner3 = false;
    bool bViewNative = false;

    static AdsViewSeting* Instance();

    void onCreate() override;
    void onPause() override;
    void onResume() override;

    void adsView();
    void adsDontView();
    void InitadsView(bool banner1, bool banner2, bool banner3, bool native);
    void Ads_Refresh();

    // A zero or negative width is never tall.
    static bool isTallScreen(int width, int height);

private:
    void onApplicationPause(bool paused);
    engine::Routine LoadSceneAds();

    engine::RoutineHandle loadSceneAds_;
};
