#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 5: its story comes with its own issue; for now it loads its talk table.
class Stg5 : public stage::StgBase {
    NC_COMPONENT(Stg5, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
