/*
 * Waits out the start-up time in a routine, which only raises bLoadReady; the next onUpdate to see
 * the flag loads the scene named in the scene data.
 */
#include "core/InitScene.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

NC_METHODS(InitScene)
NC_REGISTER_COMPONENT(InitScene)

void InitScene::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("sNextSceneName", sNextSceneName);
}

void InitScene::onStart() { startRoutine(scStartUpWait()); }

void InitScene::onUpdate() {
    if (!bLoadReady) return;
    // Lowered first, so later updates do not request the load again.
    bLoadReady = false;
    engine::Engine::current().loadScene(sNextSceneName);
}

engine::Routine InitScene::scStartUpWait() {
    co_await engine::waitSeconds(startUpWaitSeconds);
    bLoadReady = true;
}
