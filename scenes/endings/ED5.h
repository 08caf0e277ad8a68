#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 5; for now it only loads its talk table.
class ED5 : public stage::StgBase {
    NC_COMPONENT(ED5, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
