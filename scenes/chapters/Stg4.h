#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Chapter 4: its story comes with its own issue; for now it loads its talk table.
class Stg4 : public stage::StgBase {
    NC_COMPONENT(Stg4, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
