#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Ending 7; for now it only loads its talk table.
class ED7 : public stage::StgBase {
    NC_COMPONENT(ED7, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
