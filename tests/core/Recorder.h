#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// A message receiver for the core tests: every call it gets lands in one
// journal as "<label> <method> [arguments joined by ',']".
class Recorder : public engine::Component {
    NC_COMPONENT(Recorder, engine::Component)
public:
    static std::vector<std::string>& journal();

    std::string label = "recorder";

    void readFields(engine::Fields& fields) override;

    void hit();
    void hitArgs(const engine::Args& args);
    void both();
    void both(const engine::Args& args);
    void showVideoAfter();
    engine::Routine scRoutine(engine::Args args);

private:
    void note(const std::string& what);
};
