#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 4: the boat is shot up in the canal.
class ED4 : public EndingBase {
    NC_COMPONENT(ED4, EndingBase)
public:
    ED4();
};

}  // namespace scenes
