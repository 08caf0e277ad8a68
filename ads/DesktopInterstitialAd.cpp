#include "ads/DesktopInterstitialAd.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/script/Send.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The close button calls closeAd by its name, so it has to be listed here.
NC_METHODS(DesktopInterstitialAd, engine::method("closeAd", &DesktopInterstitialAd::closeAd))
NC_REGISTER_COMPONENT(DesktopInterstitialAd)

namespace {

constexpr const char* loadedEvent = "OnFinishLoadInterstitialAdNend";
constexpr const char* shownEvent = "OnShowInterstitialAdNend";
// Sent for every network, while the two events above go out for Nend only.
constexpr const char* closedMethod = "AdfurikunIntersAdClose";

}  // namespace

void DesktopInterstitialAd::readFields(engine::Fields& fields) {
    InterstitialAd::readFields(fields);
    fields.read("goScreen", goScreen);
}

void DesktopInterstitialAd::setUp(const InterstitialAdSetup& setup) {
    setup_ = setup;
    // There is nothing to load here, so the loaded event follows at once.
    if (setup_.network == "Nend") engine::send(setup_.listener.get(), loadedEvent);
}

// The spot names nothing on the desktop, and an ad id stays out of the log.
void DesktopInterstitialAd::show(std::string_view, engine::GameObject* closeTarget) {
    if (isShowing()) return;
    engine::Engine& engine = engine::Engine::current();
    engine::GameObject* screen = engine.instantiate(goScreen, gameObject());
    // Returns before the engine is paused; otherwise the game would stay paused with no screen to
    // close.
    if (screen == nullptr) {
        engine::logWarning("interstitial stand-in: no screen template ", goScreen);
        return;
    }
    engine::logDebug("interstitial ", setup_.network, " shown");
    // As on the phone, the game goes into the background before the ad is up.
    engine.pause();
    screen_ = screen;
    closeTarget_ = closeTarget;
    if (engine::GameObject* caption = screen->findChild("Caption")) {
        if (auto* label = caption->getComponent<engine::Label>())
            label->text = engine::concat(setup_.network, "\n(INTERSTITIAL)");
    }
    if (engine::GameObject* close = screen->findChild("CloseBtn")) {
        if (auto* button = close->getComponent<engine::Button>()) {
            button->target = gameObject();
            button->method = "closeAd";
        }
    }
    if (setup_.network == "Nend") engine::send(setup_.listener.get(), shownEvent);
}

bool DesktopInterstitialAd::isShowing() const { return static_cast<bool>(screen_); }

void DesktopInterstitialAd::closeAd() {
    // A second press finds no screen, so each show is resumed and reported once.
    if (!screen_) return;
    engine::Engine& engine = engine::Engine::current();
    engine.destroy(screen_.get());
    screen_ = nullptr;
    // The game is resumed before the close target hears of the close.
    engine.resume();
    engine::send(closeTarget_.get(), closedMethod);
    closeTarget_ = nullptr;
}
