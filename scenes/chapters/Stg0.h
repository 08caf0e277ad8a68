#pragma once

#include "stage/StgBase.h"

namespace scenes {

// The prologue; for now it only loads its talk table.
class Stg0 : public stage::StgBase {
    NC_COMPONENT(Stg0, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
