#pragma once

#include "engine/scene/Component.h"

// Moves a user-interface object up, out of the way of a bottom banner that
// grew on a wide screen, one second after its scene starts.
class AdObjPosUp : public engine::Component {
    NC_COMPONENT(AdObjPosUp, engine::Component)
public:
    int iShiftCount = 1;

    void readFields(engine::Fields& fields) override;
    void onStart() override;

private:
    engine::Routine scShiftUp();
};
