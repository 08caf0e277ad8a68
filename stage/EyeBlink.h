#pragma once

#include "engine/scene/Component.h"
#include "stage/StageTypes.h"

namespace engine {
class SpriteAnimation;
}

namespace stage {

// Blinks the eyes of a character picture at random intervals of 1 to 5 s.
class EyeBlink : public engine::Component {
    NC_COMPONENT(EyeBlink, engine::Component)
public:
    engine::Ref<engine::SpriteAnimation> eyeAnim;

    void onCreate() override;
    void onStart() override;
    void blinkEye();
};

}  // namespace stage
