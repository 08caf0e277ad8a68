/*
 * Decides which ad slots a scene shows and asks for an ad when the player returns to the game.
 * Ads_Refresh starts a short delay, after which the scene's row in the table becomes the bView
 * flags and adsView passes them to AdsManager. Separately, pause and resume events go through
 * onApplicationPause, where bVideoShown suppresses the ad for one return.
 */
#include "ads/AdsViewSeting.h"

#include <array>
#include <string_view>

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

NC_METHODS(AdsViewSeting, engine::method("adsView", &AdsViewSeting::adsView),
           engine::method("adsDontView", &AdsViewSeting::adsDontView),
           engine::method("Ads_Refresh", &AdsViewSeting::Ads_Refresh))
NC_REGISTER_COMPONENT(AdsViewSeting)

namespace {

engine::Ref<AdsViewSeting> registeredViewSeting;

constexpr double sceneAdsDelaySeconds = 0.5;
constexpr const char* missingManager = "ERROR NullReferenceException >> ";

// What a named scene wants: slots 1 to 3, the native ad on tall screens,
// and whether everything is switched off at once after that.
struct SceneAds {
    std::string_view scene;
    bool banner1, banner2, banner3, nativeWhenTall, thenNone;
};
constexpr std::array<SceneAds, 3> sceneAdsTable{{
    {"SceneTop", true, false, true, true, false},
    {"ScenePlay", true, false, false, true, true},
    {"SceneResults", true, false, false, true, false},
}};

}  // namespace

AdsViewSeting* AdsViewSeting::Instance() { return registeredViewSeting.get(); }

bool AdsViewSeting::isTallScreen(int width, int height) {
    // Without this check a width of 0 would divide by zero. The casts matter too: 2340 / 1080 is 2
    // in integers but about 2.17 as floats.
    if (width <= 0) return false;
    return static_cast<float>(height) / static_cast<float>(width) >= tallRatio;
}

void AdsViewSeting::onCreate() {
    // While one component is registered, a later one stops here, and onApplicationPause ignores
    // its events.
    if (registeredViewSeting) return;
    registeredViewSeting = this;
    const engine::ScreenFacts screen = engine::Device::screen();
    bTallScreen = isTallScreen(screen.width, screen.height);
}

void AdsViewSeting::onPause() { onApplicationPause(true); }
void AdsViewSeting::onResume() { onApplicationPause(false); }

void AdsViewSeting::onApplicationPause(bool paused) {
    if (registeredViewSeting.get() != this) return;
    // As long as the watch is off, an event does nothing but switch it on, whether it is a pause
    // or a resume.
    if (!bWatchPause) {
        bWatchPause = true;
        return;
    }
    if (paused) {
        bWentBackground = true;
        return;
    }
    if (bWentBackground && !bVideoShown) {
        // Cleared before the AppManager check, so a return without one is not made up for later.
        bWentBackground = false;
        AppManager* app = AppManager::instance();
        if (app == nullptr) {
            engine::logWarning(missingManager, "no AppManager for the resume ad");
            return;
        }
        app->setAdRec();
        return;
    }
    bWentBackground = false;
    bVideoShown = false;
}

void AdsViewSeting::adsView() {
    AdsManager* ads = AdsManager::instance();
    if (ads == nullptr) {
        engine::logWarning(missingManager, "no AdsManager");
        return;
    }
    ads->NendAdNative_View(bViewNative);
    ads->ctrlShowBanner(1, bViewBanner1);
    ads->ctrlShowBanner(2, bViewBanner2);
    ads->ctrlShowBanner(3, bViewBanner3);
}

// Leaves the bView flags alone, so a later adsView brings the same slots back.
void AdsViewSeting::adsDontView() {
    AdsManager* ads = AdsManager::instance();
    if (ads == nullptr) {
        engine::logWarning(missingManager, "no AdsManager");
        return;
    }
    ads->NendAdNative_View(false);
    for (int slot = 1; slot <= 3; ++slot) ads->ctrlShowBanner(slot, false);
}

void AdsViewSeting::InitadsView(bool banner1, bool banner2, bool banner3, bool native) {
    bViewBanner1 = banner1;
    bViewBanner2 = banner2;
    bViewBanner3 = banner3;
    bViewNative = native;
    adsView();
}

void AdsViewSeting::Ads_Refresh() {
    // Two refreshes within the delay would otherwise both apply their scene's row.
    stopRoutine(loadSceneAds_);
    loadSceneAds_ = startRoutine(LoadSceneAds());
}

engine::Routine AdsViewSeting::LoadSceneAds() {
    co_await engine::waitSeconds(sceneAdsDelaySeconds);
    // Read after the wait, so a scene change during the delay counts. A scene without a row leaves
    // the ads as they are.
    const std::string& scene = engine::Engine::current().sceneName();
    for (const SceneAds& wanted : sceneAdsTable) {
        if (wanted.scene != scene) continue;
        InitadsView(wanted.banner1, wanted.banner2, wanted.banner3, wanted.nativeWhenTall && bTallScreen);
        // For ScenePlay this ends with the ads hidden while the flags still ask for slot 1.
        if (wanted.thenNone) adsDontView();
        co_return;
    }
}
