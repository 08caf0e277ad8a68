#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Character profile 4; for now it only loads its talk table.
class Profile4 : public stage::StgBase {
    NC_COMPONENT(Profile4, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
