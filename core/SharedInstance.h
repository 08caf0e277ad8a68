#pragma once

#include "engine/Engine.h"
#include "engine/scene/Object.h"

// Shared services live on scene objects that every early scene carries. The
// first one created becomes the instance and survives scene loads; any later
// copy removes its whole object from inside its own create step.
template <class T>
bool claimSharedInstance(T& candidate, engine::Ref<T>& instance) {
    engine::Engine& engine = engine::Engine::current();
    if (instance) {
        engine.destroy(candidate.gameObject());
        return false;
    }
    engine.keepAcrossLoads(candidate.gameObject());
    instance = &candidate;
    return true;
}
