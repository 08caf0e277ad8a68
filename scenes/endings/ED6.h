#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 6: Natsumi sends the boat off empty and they swim out.
class ED6 : public EndingBase {
    NC_COMPONENT(ED6, EndingBase)
public:
    ED6();
};

}  // namespace scenes
