#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 1: its story comes with its own issue; for now it loads its talk table.
class Stg1 : public stage::StgBase {
    NC_COMPONENT(Stg1, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
