#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 3: its story comes with its own issue; for now it loads its talk table.
class ED3 : public stage::StgBase {
    NC_COMPONENT(ED3, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
