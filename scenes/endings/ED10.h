#pragma once

#include "stage/StgBase.h"

namespace scenes {

// The true ending; for now it only loads its talk table.
class ED10 : public stage::StgBase {
    NC_COMPONENT(ED10, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
