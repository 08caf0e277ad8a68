/*
 * Registers one name for two handlers, so the presence of an argument decides which object goes;
 * both end in destoryObj, which also unloads unused resources.
 */
#include "core/DestoryObj.h"

#include "core/ArgReader.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"

NC_METHODS(DestoryObj, engine::methodBoth("destoryObj", &DestoryObj::destoryOwnObj, &DestoryObj::destoryNamedObj))
NC_REGISTER_COMPONENT(DestoryObj)

void DestoryObj::destoryObj(engine::GameObject* object) {
    engine::Engine& engine = engine::Engine::current();
    engine.destroy(object);
    engine.resources().unloadUnused();
}

void DestoryObj::destoryOwnObj() { destoryObj(gameObject()); }

void DestoryObj::destoryNamedObj(const engine::Args& args) {
    const std::string& name = ArgReader(args).text(0);
    // An empty array or name removes nothing; it does not fall back to the own object.
    if (name.empty()) return;
    destoryObj(engine::Engine::current().find(name));
}
