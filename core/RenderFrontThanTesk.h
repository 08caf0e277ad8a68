#pragma once

#include "engine/scene/Component.h"

// Puts an effect in front of everything the panels draw. The render queue
// value is the engine's widget draw queue: panels draw at
// engine::Widget::panelQueue (3000), so the default 4000 draws after all of
// them, whatever their depths.
class RenderFrontThanTesk : public engine::Component {
    NC_COMPONENT(RenderFrontThanTesk, engine::Component)
public:
    int _RenderQueue = 4000;

    void readFields(engine::Fields& fields) override;
    // The widget of this object, or else the first one below it, gets the queue.
    void onStart() override;
};
