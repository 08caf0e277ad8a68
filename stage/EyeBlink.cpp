/*
 * Restarts the eye animation and then schedules the next blink by name, so the one call from
 * onStart keeps the blinking going.
 */
#include "stage/EyeBlink.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/SpriteAnimation.h"

namespace stage {

NC_METHODS(EyeBlink, engine::method("blinkEye", &EyeBlink::blinkEye))
NC_REGISTER_COMPONENT(EyeBlink)

namespace {

constexpr float shortestBlinkGap = 1.0f;
constexpr float longestBlinkGap = 5.0f;

}  // namespace

void EyeBlink::onCreate() {
    eyeAnim = gameObject()->getComponent<engine::SpriteAnimation>();
}

void EyeBlink::onStart() {
    blinkEye();
}

void EyeBlink::blinkEye() {
    if (engine::SpriteAnimation* anim = eyeAnim.get()) {
        anim->setEnabled(true);
        anim->rewind();
        anim->play();
    }
    // The text must match the name given in NC_METHODS. The next call is scheduled even when no
    // animation was found.
    invoke("blinkEye",
           engine::Engine::current().random().rangeFloat(shortestBlinkGap, longestBlinkGap));
}

}  // namespace stage
