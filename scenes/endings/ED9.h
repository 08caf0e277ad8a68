#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 9: its story comes with its own issue; for now it loads its talk table.
class ED9 : public stage::StgBase {
    NC_COMPONENT(ED9, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
