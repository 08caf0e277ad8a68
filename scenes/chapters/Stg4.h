#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 4; for now it only loads its talk table.
class Stg4 : public stage::StgBase {
    NC_COMPONENT(Stg4, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
