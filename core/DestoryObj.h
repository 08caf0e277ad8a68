#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Receiver of scene-data events (a tween that finished, say) that remove an
// object: sent by name without an argument it removes its own object, with an
// argument the object of that name or path.
class DestoryObj : public engine::Component {
    NC_COMPONENT(DestoryObj, engine::Component)
public:
    void destoryObj(engine::GameObject* object);

private:
    void destoryOwnObj();
    void destoryNamedObj(const engine::Args& args);
};
