#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 6; for now it only loads its talk table.
class ED6 : public stage::StgBase {
    NC_COMPONENT(ED6, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
