#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 2: its story comes with its own issue; for now it loads its talk table.
class ED2 : public stage::StgBase {
    NC_COMPONENT(ED2, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
