#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 3; for now it only loads its talk table.
class ED3 : public stage::StgBase {
    NC_COMPONENT(ED3, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
