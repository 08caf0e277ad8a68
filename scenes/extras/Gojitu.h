#pragma once

#include "stage/StgBase.h"

namespace scenes {

// The epilogue: its story comes with its own issue; for now it loads its talk table.
class Gojitu : public stage::StgBase {
    NC_COMPONENT(Gojitu, stage::StgBase)
public:
    void StartStg() override;
};

}  // namespace scenes
