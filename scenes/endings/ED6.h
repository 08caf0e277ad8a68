#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 6: its story comes with its own issue; for now it loads its talk table.
class ED6 : public stage::StgBase {
    NC_COMPONENT(ED6, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
