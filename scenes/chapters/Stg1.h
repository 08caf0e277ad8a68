#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 1; for now it only loads its talk table.
class Stg1 : public stage::StgBase {
    NC_COMPONENT(Stg1, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
