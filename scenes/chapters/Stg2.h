#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 2; for now it only loads its talk table.
class Stg2 : public stage::StgBase {
    NC_COMPONENT(Stg2, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
