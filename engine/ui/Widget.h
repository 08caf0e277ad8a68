#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Something drawn: a picture or a text. Depth orders widgets within a panel.
class Widget : public Component {
    NC_COMPONENT(Widget, Component)
public:
    int depth = 0;
    Vec2 size{100, 100};
    Color color;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    void readFields(Fields& fields) override;
};

}  // namespace engine
