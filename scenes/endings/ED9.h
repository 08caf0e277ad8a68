#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 9; for now it only loads its talk table.
class ED9 : public stage::StgBase {
    NC_COMPONENT(ED9, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
