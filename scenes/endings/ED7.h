#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 7: a rifle shot at the last step.
class ED7 : public EndingBase {
    NC_COMPONENT(ED7, EndingBase)
public:
    ED7();
};

}  // namespace scenes
