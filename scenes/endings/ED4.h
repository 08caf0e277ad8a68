#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 4: its story comes with its own issue; for now it loads its talk table.
class ED4 : public stage::StgBase {
    NC_COMPONENT(ED4, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
