#pragma once

#include "stage/StgBase.h"

namespace scenes {

// The epilogue; for now it only loads its talk table.
class Gojitu : public stage::StgBase {
    NC_COMPONENT(Gojitu, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
