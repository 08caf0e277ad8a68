#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 3: Yūko and the heroine take the boat out into the dawn.
class ED3 : public EndingBase {
    NC_COMPONENT(ED3, EndingBase)
public:
    ED3();
};

}  // namespace scenes
