#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Character profile 3; for now it only loads its talk table.
class Profile3 : public stage::StgBase {
    NC_COMPONENT(Profile3, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
