#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Sends a method by name when its object is tapped: to the target object, or
// to its own object when no target is set. Game buttons bind through their
// own components instead; this is the plain widget-level binding, and it
// gives any tappable object its pressed look (a button with no method only
// looks pressed).
class Button : public Component {
    NC_COMPONENT(Button, Component)
public:
    Ref<GameObject> target;
    std::string method;
    Args args;
    // While the finger is down: the widgets of the object are tinted by this,
    // and a sprite shows `pressedSprite` instead of its entry when one is named.
    Color pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    std::string pressedSprite;

    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

    void readFields(Fields& fields) override;
    void onClick() override;

private:
    bool pressed_ = false;
};

}  // namespace engine
