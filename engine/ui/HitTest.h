#pragma once

#include <optional>

#include "engine/scene/Math.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

class BoxCollider;
class Engine;
class GameObject;

// The world box of a collider; none when the collider has no size.
std::optional<Rect> colliderRect(const BoxCollider& collider);

// The topmost active collider under a screen point (canvas coordinates, the
// view's camera applied), by draw order.
GameObject* topColliderAt(const Engine& engine, Vec2 point);

}  // namespace engine
