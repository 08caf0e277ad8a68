/*
 * Draws a captioned grey box as a child of the banner object in place of a real banner. setUp
 * builds the box hidden, and show and hide only switch it on and off, so they do nothing before
 * setUp. Size and place come from static functions of the setup alone, in canvas pixels.
 */
#include "ads/DesktopBannerAd.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

NC_METHODS(DesktopBannerAd)
NC_REGISTER_COMPONENT(DesktopBannerAd)

namespace {

// The canvas origin is its centre, so the top edge lies at 568 and the bottom edge at -568.
constexpr float canvasHalfHeight = 1136.0f / 2;
// A plain white picture, tinted grey.
constexpr const char* boxPicture = "Ads/Placeholder";

}  // namespace

engine::Vec2 DesktopBannerAd::canvasSize(const BannerAdSetup& setup) {
    return {static_cast<float>(setup.widthDp) * setup.canvasPerDp,
            static_cast<float>(setup.heightDp) * setup.canvasPerDp};
}

engine::Vec3 DesktopBannerAd::canvasCentre(const BannerAdSetup& setup) {
    const float halfHeight = canvasSize(setup).y / 2;
    // Gravity is a set of bits, and without the top bit the box goes to the bottom. A box 100
    // pixels high with no margin has its centre at 568 - 50 = 518 or -568 + 50 = -518. The side
    // margins play no part.
    if ((setup.gravity & gravityTop) != 0) {
        return {0, canvasHalfHeight - setup.marginTop * setup.canvasPerDp - halfHeight, 0};
    }
    return {0, -canvasHalfHeight + setup.marginBottom * setup.canvasPerDp + halfHeight, 0};
}

std::string DesktopBannerAd::caption(const BannerAdSetup& setup) {
    return engine::concat(setup.network, " ", setup.widthDp, "x", setup.heightDp);
}

void DesktopBannerAd::setUp(const BannerAdSetup& setup) {
    engine::Engine& engine = engine::Engine::current();
    // A repeated setUp replaces the earlier box.
    engine.destroy(placeholder_.get());
    engine::GameObject* box = engine.createObject("Placeholder", gameObject());
    box->setActive(false);
    placeholder_ = box;
    box->addComponent<engine::Panel>()->depth = drawDepth;
    auto* sprite = box->addComponent<engine::Sprite>();
    sprite->picture = boxPicture;
    sprite->size = canvasSize(setup);
    sprite->color = engine::Color::fromBytes(64, 64, 64, 230);

    engine::GameObject* text = engine.createObject("Caption", box);
    auto* label = text->addComponent<engine::Label>();
    label->text = caption(setup);
    label->size = sprite->size;
    label->depth = 1;
    label->align = engine::TextAlign::Center;
    label->verticalAlign = engine::TextVerticalAlign::Middle;
    // The font takes 40 percent of the box height within limits: a height of 50 gives 20, and 100
    // gives 40, cut to 28.
    label->fontSize = static_cast<int>(std::clamp(sprite->size.y * 0.4f, 12.0f, 28.0f));
    box->setWorldPosition(canvasCentre(setup));
}

void DesktopBannerAd::show() {
    if (placeholder_) placeholder_->setActive(true);
}

void DesktopBannerAd::hide() {
    if (placeholder_) placeholder_->setActive(false);
}

bool DesktopBannerAd::isShowing() const {
    // Also false when the box is on but an object above it is inactive.
    return placeholder_ && placeholder_->activeInHierarchy();
}
