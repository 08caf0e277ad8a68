#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 5: its story comes with its own issue; for now it loads its talk table.
class ED5 : public stage::StgBase {
    NC_COMPONENT(ED5, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
