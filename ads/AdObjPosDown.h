#pragma once

#include "engine/scene/Component.h"

// Moves a user-interface object down, out of the way of a top banner that
// grew on a wide screen, when its scene starts.
class AdObjPosDown : public engine::Component {
    NC_COMPONENT(AdObjPosDown, engine::Component)
public:
    int iShiftCount = 1;

    void readFields(engine::Fields& fields) override;
    void onStart() override;
};
