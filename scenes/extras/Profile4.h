#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Character profile 4: its story comes with its own issue; for now it loads its talk table.
class Profile4 : public stage::StgBase {
    NC_COMPONENT(Profile4, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
