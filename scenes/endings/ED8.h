#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 8; for now it only loads its talk table.
class ED8 : public stage::StgBase {
    NC_COMPONENT(ED8, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
