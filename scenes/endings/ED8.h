#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 8: a pistol in the dark beside the landing.
class ED8 : public EndingBase {
    NC_COMPONENT(ED8, EndingBase)
public:
    ED8();
};

}  // namespace scenes
