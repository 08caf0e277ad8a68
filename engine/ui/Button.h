#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Sends a method by name when its object is tapped: to the target object, or
// to its own object when no target is set. Game buttons bind through their
// own components instead; this is the plain widget-level binding.
class Button : public Component {
    NC_COMPONENT(Button, Component)
public:
    Ref<GameObject> target;
    std::string method;
    Args args;

    void readFields(Fields& fields) override;
    void onClick() override;
};

}  // namespace engine
