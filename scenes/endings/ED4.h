#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 4; for now it only loads its talk table.
class ED4 : public stage::StgBase {
    NC_COMPONENT(ED4, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
