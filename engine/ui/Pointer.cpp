/*
 * Follows one press from finger down to finger up, remembering the object hit and the button that
 * shows it. A tap needs both ends on the same object.
 */
#include "engine/ui/Pointer.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"

namespace engine {

void Pointer::press(Engine& engine, Vec2 point) {
    cancel();
    down_ = true;
    GameObject* hit = topColliderAt(engine, point);
    pressed_ = hit;
    if (hit == nullptr) return;
    if (Button* button = hit->getComponent<Button>()) {
        button->setPressed(true);
        look_ = button;
    }
}

GameObject* Pointer::release(Engine& engine, Vec2 point) {
    if (!down_) return nullptr;
    // Taken before cancel(), which resets the reference. The pressed look is thus already gone
    // when the tap is delivered.
    GameObject* pressed = pressed_.get();
    cancel();
    if (pressed == nullptr || topColliderAt(engine, point) != pressed) return nullptr;
    return engine.tapAt(point);
}

void Pointer::cancel() {
    if (Button* button = look_.get()) button->setPressed(false);
    look_.reset();
    pressed_.reset();
    down_ = false;
}

}  // namespace engine
