/*
 * Finds what lies under a point by testing collider boxes from front to back in draw order.
 * Objects without a collider do not block those behind them.
 */
#include "engine/ui/HitTest.h"

#include "engine/Engine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Widget.h"

namespace engine {

std::optional<Rect> colliderRect(const BoxCollider& collider) {
    const GameObject& object = *collider.gameObject();
    Vec2 size = collider.size;
    // Only a size of zero on both axes falls back to the widget; 40 by 0 stays a box without
    // height.
    if (size.x == 0 && size.y == 0) {
        const Widget* widget = object.getComponent<Widget>();
        if (widget == nullptr) return std::nullopt;
        size = widget->size;
    }
    return canvasRect(object, collider.center, size);
}

GameObject* topColliderAt(const Engine& engine, Vec2 point) {
    const Vec2 view = viewOrigin(engine);
    // With the camera at (100, 0), a tap at (20, 5) tests world point (120, 5).
    const Vec2 world{point.x + view.x, point.y + view.y};
    const auto ordered = orderedActiveObjects(engine);
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        for (const BoxCollider* collider : it->object->getComponents<BoxCollider>()) {
            if (!collider->enabled()) continue;
            if (auto rect = colliderRect(*collider); rect && rect->contains(world)) return it->object;
        }
    }
    return nullptr;
}

}  // namespace engine
