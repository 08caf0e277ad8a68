#pragma once

#include <string>

#include "engine/scene/Component.h"

// A note left in the scene data for whoever edits it; the game never reads it.
class MemoMemo : public engine::Component {
    NC_COMPONENT(MemoMemo, engine::Component)
public:
    std::string memo;

    void readFields(engine::Fields& fields) override;
};
