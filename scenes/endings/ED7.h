#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 7: its story comes with its own issue; for now it loads its talk table.
class ED7 : public stage::StgBase {
    NC_COMPONENT(ED7, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
