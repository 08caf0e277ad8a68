/*
 * Flattens the active object tree into a list sorted from back to front, which hit testing walks
 * in reverse. The walk hands the nearest enabled panel and the alpha gathered so far down to the
 * children, and numbers objects as it meets them to settle equal depths. The helpers after it
 * place local boxes and the camera in the same space.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

struct Walk {
    std::vector<OrderedObject>& out;
    std::uint64_t order = 0;

    void visit(GameObject& object, const Panel* panel, std::uint64_t panelOrder, float alpha) {
        // An inactive object hides its whole subtree, since its children are not visited.
        if (object.isDestroyed() || !object.activeSelf()) return;
        // Numbers start at 1, which leaves panel order 0 for objects under no panel.
        const std::uint64_t here = ++order;
        if (const Panel* own = object.getComponent<Panel>(); own && own->enabled()) {
            // An inner panel replaces the outer one for ordering, but their alphas multiply: 0.5
            // inside 0.8 gives 0.4.
            panel = own;
            panelOrder = here;
            alpha *= own->alpha;
        }
        DrawKey key;
        key.queue = Widget::panelQueue;
        key.panelDepth = panel ? panel->depth : 0;
        key.panelOrder = panelOrder;
        key.treeOrder = here;
        float below = alpha;
        if (const Widget* widget = object.getComponent<Widget>()) {
            key.widgetDepth = widget->depth;
            key.queue = widget->drawQueue();
            // Fades the children only. With alpha 0.4 and a widget colour alpha of 0.5, this
            // object is listed with 0.4 and its children start from 0.2. A disabled widget still
            // sets depth and queue but fades nothing.
            if (widget->enabled()) below *= widget->color.a;
        } else if (const BoxCollider* collider = object.getComponent<BoxCollider>()) {
            key.widgetDepth = collider->depth;
        }
        out.push_back(OrderedObject{&object, panel, key, alpha});
        for (GameObject* child : object.children()) visit(*child, panel, panelOrder, below);
    }
};

}  // namespace

std::vector<OrderedObject> orderedActiveObjects(const Engine& engine) {
    std::vector<OrderedObject> all;
    Walk walk{all};
    for (GameObject* root : engine.roots()) walk.visit(*root, nullptr, 0, 1.0f);
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return all;
}

Rect canvasRect(const GameObject& object, Vec2 localCenter, Vec2 localSize) {
    const Vec3 scale = object.worldScale();
    const Vec3 origin = object.worldPosition();
    const float cx = origin.x + localCenter.x * scale.x, cy = origin.y + localCenter.y * scale.y;
    // The half size takes the absolute scale so that mirrored objects keep left below right, while
    // the centre offset keeps the sign. With x scale -2, centre 10 and width 40, the box is
    // centred 20 left of the origin and reaches 40 to each side. Rotation is not considered.
    const float hw = std::abs(localSize.x * scale.x) / 2, hh = std::abs(localSize.y * scale.y) / 2;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

Vec2 viewOrigin(const Engine& engine) {
    const GameObject* camera = engine.find("Camera");
    if (camera == nullptr) return {};
    const Vec3 at = camera->worldPosition();
    return {at.x, at.y};
}

}  // namespace engine
