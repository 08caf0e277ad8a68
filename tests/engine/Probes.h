#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

// Components that record what happens to them, for the engine's tests.
namespace probes {

std::vector<std::string>& journal();

class Probe : public engine::Component {
    NC_COMPONENT(Probe, engine::Component)
public:
    std::string label = "probe";
    engine::Ref<engine::GameObject> other;  // a reference resolved from data
    std::string findOnCreate;               // looks this name up in its create step
    bool foundOnCreate = false;
    bool destroySelfOnCreate = false;
    int updates = 0;
    int value = 0;

    void readFields(engine::Fields& fields) override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void onClick() override;

    void ping();
    void pingArgs(const engine::Args& args);
    virtual void hook(const engine::Args& args);
    engine::Routine count(int times);
    engine::Routine waitThenLog(float seconds);
    engine::Routine nested();
    void tick();
};

class LoudProbe : public Probe {
    NC_COMPONENT(LoudProbe, Probe)
public:
    void hook(const engine::Args& args) override;
};

}  // namespace probes
