#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 1: Yūko is caught in the master's hall.
class ED1 : public EndingBase {
    NC_COMPONENT(ED1, EndingBase)
public:
    ED1();
};

}  // namespace scenes
