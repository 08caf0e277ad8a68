/*
 * Swings an object along x on a fading sine and returns it to its rest position. Each update
 * computes the position afresh from rest_, so errors do not add up, but other moves of the object
 * during a shake are overwritten.
 */
#include "engine/ui/CameraShake.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

NC_METHODS(CameraShake)
NC_REGISTER_COMPONENT(CameraShake)

namespace {

// Fast enough to read as a shake, and fixed so that the game's random draws
// do not depend on what the screen did.
constexpr double shakesPerSecond = 24.0;
constexpr double twoPi = 6.283185307179586;

}  // namespace

void CameraShake::shake(float strength, float duration) {
    // Puts the object back before reading its position; otherwise the offset of the running shake
    // would become part of the new rest position.
    if (shaking_) gameObject()->setLocalPosition(rest_);
    rest_ = gameObject()->localPosition();
    // A strength of 0.02 gives 0.02 * 568 = 11.36 pixels.
    amplitude_ = std::abs(strength) * pixelsPerUnit;
    length_ = secondsToMicros(std::max(0.0f, duration));
    elapsed_ = 0;
    // A zero or negative duration gives length 0, so no shake starts and onUpdate() never divides
    // by it.
    shaking_ = length_ > 0;
}

void CameraShake::onUpdate() {
    if (!shaking_) return;
    elapsed_ += Engine::current().clock().delta();
    if (elapsed_ >= length_) {
        settle();
        return;
    }
    const double t = microsToSeconds(elapsed_);
    // Falls linearly from 1 to 0: halfway through, an amplitude of 11.36 swings at most 5.68
    // pixels.
    const double fade = 1.0 - static_cast<double>(elapsed_) / static_cast<double>(length_);
    const double offset = amplitude_ * fade * std::sin(twoPi * shakesPerSecond * t);
    Vec3 at = rest_;
    at.x += static_cast<float>(offset);
    gameObject()->setLocalPosition(at);
}

void CameraShake::onDestroy() {
    if (shaking_) settle();
}

void CameraShake::settle() {
    shaking_ = false;
    gameObject()->setLocalPosition(rest_);
}

void shakeCamera(float strength, float duration) {
    GameObject* camera = Engine::current().find("Camera");
    if (camera == nullptr) {
        logDebug("no object named Camera to shake");
        return;
    }
    CameraShake* shaker = camera->getComponent<CameraShake>();
    // The added component stays on the camera and serves later shakes.
    if (shaker == nullptr) shaker = camera->addComponent<CameraShake>();
    shaker->shake(strength, duration);
}

}  // namespace engine
