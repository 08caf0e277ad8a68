#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 3; for now it only loads its talk table.
class Stg3 : public stage::StgBase {
    NC_COMPONENT(Stg3, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
