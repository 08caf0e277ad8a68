#pragma once

#include "engine/scene/Component.h"

// The transit scene "Load": hides the rectangle banner and loads the scene
// that AppManager names next.
class LoadManager : public engine::Component {
    NC_COMPONENT(LoadManager, engine::Component)
public:
    static constexpr const char* fallbackScene = "Title";

    void onStart() override;
};
