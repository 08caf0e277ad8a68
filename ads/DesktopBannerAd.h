#pragma once

#include <string>

#include "ads/BannerAd.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

// The desktop has no ad networks: a grey box of the banner's size, labelled
// with the network and size, stands where the real banner would be.
class DesktopBannerAd : public BannerAd {
    NC_COMPONENT(DesktopBannerAd, BannerAd)
public:
    static constexpr int drawDepth = 900;

    void setUp(const BannerAdSetup& setup) override;
    void show() override;
    void hide() override;
    bool isShowing() const override;

    // Where the box goes on the 640 x 1136 canvas, and how big it is there.
    static engine::Vec3 canvasCentre(const BannerAdSetup& setup);
    static engine::Vec2 canvasSize(const BannerAdSetup& setup);
    static std::string caption(const BannerAdSetup& setup);

private:
    engine::Ref<engine::GameObject> placeholder_;
};
