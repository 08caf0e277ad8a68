#pragma once

#include "engine/scene/Math.h"
#include "stage/StageTypes.h"

namespace stage {

// Where the scene data lays the talk text out: the whole width of the window.
struct TalkTextBox {
    engine::Vec3 position;
    engine::Vec2 size;
    float wrapWidth = 0;
};

// The talk window's root, its "FullLabel" child and the text's own layout,
// filled when the game scene starts.
struct TalkParts {
    ObjRef talkWindow;
    ObjRef fullLabel;
    TalkTextBox fullText;
};

}  // namespace stage
