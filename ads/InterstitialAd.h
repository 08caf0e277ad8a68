#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// How an interstitial network is set up before its first show.
struct InterstitialAdSetup {
    std::string network;  // "Nend", "imobile", "Adfuri" or "Zucks"
    std::string publisherId;
    std::string idAndroid;
    std::string idIOS;
    std::string spotAndroid;
    std::string spotIOS;
    // Receives the network's events by name, when it sends any.
    engine::Ref<engine::GameObject> listener;
};

// The interstitial format of an ad network: set up (load or register) once,
// then shown full screen for a spot. A network that reports its close sends
// "AdfurikunIntersAdClose" to the object named at the show.
class InterstitialAd : public engine::Component {
    NC_COMPONENT(InterstitialAd, engine::Component)
public:
    virtual void setUp(const InterstitialAdSetup& setup) = 0;
    virtual void show(std::string_view spot, engine::GameObject* closeTarget) = 0;
    virtual bool isShowing() const = 0;
};
