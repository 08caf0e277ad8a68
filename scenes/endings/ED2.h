#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 2: the backlit figure is the master.
class ED2 : public EndingBase {
    NC_COMPONENT(ED2, EndingBase)
public:
    ED2();
};

}  // namespace scenes
