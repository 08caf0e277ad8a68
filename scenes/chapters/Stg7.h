#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 7; for now it only loads its talk table.
class Stg7 : public stage::StgBase {
    NC_COMPONENT(Stg7, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
