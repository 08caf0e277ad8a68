#pragma once

#include "engine/scene/Component.h"

// Marks an object of the start-up scene that is only there while editing:
// it removes its own object as soon as it starts.
class InitScene_Child : public engine::Component {
    NC_COMPONENT(InitScene_Child, engine::Component)
public:
    void onStart() override;
};
