#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 1: its story comes with its own issue; for now it loads its talk table.
class ED1 : public stage::StgBase {
    NC_COMPONENT(ED1, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
