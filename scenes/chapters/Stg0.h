#pragma once

#include "stage/StgBase.h"

namespace scenes {

// The prologue: its story comes with its own issue; for now it loads its talk table.
class Stg0 : public stage::StgBase {
    NC_COMPONENT(Stg0, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
