#pragma once

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Shakes its object's position along x, dying away over the duration, then
// puts it back exactly where it rested. Strength is in view units: the canvas
// is two units tall, so 0.02 moves the view by about eleven pixels.
class CameraShake : public Component {
    NC_COMPONENT(CameraShake, Component)
public:
    static constexpr float pixelsPerUnit = 568.0f;

    // A new shake while one runs starts again from the rest position.
    void shake(float strength, float duration);
    bool shaking() const { return shaking_; }

    void onUpdate() override;
    void onDestroy() override;

private:
    void settle();

    bool shaking_ = false;
    float amplitude_ = 0;  // canvas pixels
    Micros length_ = 0;
    Micros elapsed_ = 0;
    Vec3 rest_;
};

// Shakes the object named "Camera"; nothing when there is none.
void shakeCamera(float strength, float duration);

}  // namespace engine
