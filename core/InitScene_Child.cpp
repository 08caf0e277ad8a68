/*
 * Registers the component and, on start, has the engine destroy the whole object it sits on.
 */
#include "core/InitScene_Child.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"

NC_METHODS(InitScene_Child)
NC_REGISTER_COMPONENT(InitScene_Child)

void InitScene_Child::onStart() { engine::Engine::current().destroy(gameObject()); }
