#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Engine;
class GameObject;
class Panel;

// Drawing and tap order: the render queue (everything the panels draw shares
// one), then panel depth, then widget depth, then tree order.
struct DrawKey {
    int queue = 0;
    int panelDepth = 0;
    std::uint64_t panelOrder = 0;
    int widgetDepth = 0;
    std::uint64_t treeOrder = 0;

    friend bool operator<(const DrawKey& a, const DrawKey& b) {
        return std::tie(a.queue, a.panelDepth, a.panelOrder, a.widgetDepth, a.treeOrder) <
               std::tie(b.queue, b.panelDepth, b.panelOrder, b.widgetDepth, b.treeOrder);
    }
};

struct OrderedObject {
    GameObject* object;
    const Panel* panel;
    DrawKey key;
    // The product of the alphas above it: its panels' and its ancestors' widgets'
    // (its own panel included, its own widget's colour not).
    float alpha;
};

// Every active object in tree order with its panel and draw key, sorted back to front.
std::vector<OrderedObject> orderedActiveObjects(const Engine& engine);

struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    Vec2 center() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// A box of the given local size centred on a local point, on the canvas.
Rect canvasRect(const GameObject& object, Vec2 localCenter, Vec2 localSize);

// The canvas is a fixed portrait screen, origin at its centre, y up.
constexpr float canvasWidth = 640;
constexpr float canvasHeight = 1136;

// Where the view looks: the world position of the active object named
// "Camera", or the origin. A screen point plus this is the world point under it.
Vec2 viewOrigin(const Engine& engine);

}  // namespace engine
