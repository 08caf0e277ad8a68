#pragma once

#include "stage/StageTypes.h"

namespace stage {

// The talk window's root and its "FullLabel" child, filled when the game scene starts.
struct TalkParts {
    ObjRef talkWindow;
    ObjRef fullLabel;
};

}  // namespace stage
