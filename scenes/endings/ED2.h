#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 2; for now it only loads its talk table.
class ED2 : public stage::StgBase {
    NC_COMPONENT(ED2, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
