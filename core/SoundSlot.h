#pragma once

#include <string>

#include "core/SoundKind.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/Object.h"

// One of the sound service's slots. It is free exactly when it has no source;
// a registered slot's source may hold no clip when the sound file is missing.
struct SoundSlot {
    SoundKind kind = SoundKind::None;
    std::string name;
    engine::Ref<engine::AudioSource> source;
    bool bKeep = false;  // survives the unforced stop-all and free-all
};
