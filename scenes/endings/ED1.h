#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 1; for now it only loads its talk table.
class ED1 : public stage::StgBase {
    NC_COMPONENT(ED1, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
