#pragma once

#include <string>

#include "engine/scene/Component.h"

// How a banner network is set up before it is first shown.
struct BannerAdSetup {
    std::string network;  // "Nend", "Zucks" or "Adfuri"
    std::string idAndroid;
    std::string idIOS;
    int spotAndroid = 0;  // Nend's spot ids
    int spotIOS = 0;
    int widthDp = 320;
    int heightDp = 50;
    int gravity = 0;  // gravityTop or gravityBottom, with gravityCenterHorizontal
    float marginLeft = 0;
    float marginTop = 0;
    float marginRight = 0;
    float marginBottom = 0;
    bool adjustSize = false;
    // Canvas pixels per density-independent pixel, to place a drawn stand-in.
    float canvasPerDp = 2;
};

// The banner format of an ad network: set up once, then shown and hidden.
// Each network's banner object carries one.
class BannerAd : public engine::Component {
    NC_COMPONENT(BannerAd, engine::Component)
public:
    static constexpr int gravityTop = 2;
    static constexpr int gravityBottom = 8;
    static constexpr int gravityCenterHorizontal = 32;

    virtual void setUp(const BannerAdSetup& setup) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isShowing() const = 0;
};
