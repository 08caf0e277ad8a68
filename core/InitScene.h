#pragma once

#include <string>

#include "engine/scene/Component.h"

// The start-up scene: half a second after it starts, loads the first real
// scene directly (not through the transit scene), once.
class InitScene : public engine::Component {
    NC_COMPONENT(InitScene, engine::Component)
public:
    static constexpr double startUpWaitSeconds = 0.5;

    std::string sNextSceneName;
    bool bLoadReady = false;

    void readFields(engine::Fields& fields) override;
    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine scStartUpWait();
};
