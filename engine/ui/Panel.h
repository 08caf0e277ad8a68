#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Orders drawing and taps for everything under it, and fades it as a whole.
class Panel : public Component {
    NC_COMPONENT(Panel, Component)
public:
    int depth = 0;
    float alpha = 1.0f;

    void readFields(Fields& fields) override;
};

}  // namespace engine
