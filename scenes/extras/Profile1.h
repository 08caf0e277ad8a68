#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Character profile 1; for now it only loads its talk table.
class Profile1 : public stage::StgBase {
    NC_COMPONENT(Profile1, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
