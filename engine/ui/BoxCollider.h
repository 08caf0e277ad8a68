#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// A tappable box in the object's local coordinates. A zero size takes the size
// of the widget on the same object.
class BoxCollider : public Component {
    NC_COMPONENT(BoxCollider, Component)
public:
    Vec2 center;
    Vec2 size;
    // Tap order for a collider whose object draws nothing.
    int depth = 0;

    void readFields(Fields& fields) override;
};

}  // namespace engine
