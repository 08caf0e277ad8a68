#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 5; for now it only loads its talk table.
class Stg5 : public stage::StgBase {
    NC_COMPONENT(Stg5, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
