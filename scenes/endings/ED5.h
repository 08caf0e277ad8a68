#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 5: the drifting boat does not get clear.
class ED5 : public EndingBase {
    NC_COMPONENT(ED5, EndingBase)
public:
    ED5();
};

}  // namespace scenes
