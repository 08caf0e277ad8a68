#pragma once

#include "stage/StgBase.h"

namespace scenes {

// Character profile 2; for now it only loads its talk table.
class Profile2 : public stage::StgBase {
    NC_COMPONENT(Profile2, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
