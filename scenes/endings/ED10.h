#pragma once

#include "stage/StgBase.h"

namespace scenes {

// The true ending: its story comes with its own issue; for now it loads its talk table.
class ED10 : public stage::StgBase {
    NC_COMPONENT(ED10, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
