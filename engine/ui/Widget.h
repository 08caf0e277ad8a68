#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Something drawn: a picture or a text. Depth orders widgets within a panel.
// The widget's box is `size` canvas pixels centred on its object, scaled by the
// object's world scale. Its alpha multiplies into every widget below it.
class Widget : public Component {
    NC_COMPONENT(Widget, Component)
public:
    // Queue of the toolkit's own drawing; a widget given another queue draws
    // before (lower) or after (higher) everything the panels draw.
    static constexpr int panelQueue = 3000;

    int depth = 0;
    Vec2 size{100, 100};
    Color color;
    // 0 draws with the panels.
    int renderQueue = 0;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    void setDepth(int value) { depth = value; }
    int drawQueue() const { return renderQueue == 0 ? panelQueue : renderQueue; }

    void readFields(Fields& fields) override;
};

}  // namespace engine
