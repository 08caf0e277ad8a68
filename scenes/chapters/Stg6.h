#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 6; for now it only loads its talk table.
class Stg6 : public stage::StgBase {
    NC_COMPONENT(Stg6, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
