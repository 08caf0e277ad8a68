#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Button;
class Engine;
class GameObject;

// A mouse button or a finger on the canvas: pressing shows the pressed look of
// what lies under it, and letting go over the same object taps it.
class Pointer {
public:
    void press(Engine& engine, Vec2 point);
    // The object tapped, or none when the pointer left what it pressed.
    GameObject* release(Engine& engine, Vec2 point);
    // The press ends without a tap (the window lost the pointer).
    void cancel();
    bool isDown() const { return down_; }

private:
    bool down_ = false;
    Ref<GameObject> pressed_;
    Ref<Button> look_;
};

}  // namespace engine
