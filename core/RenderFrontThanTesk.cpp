/*
 * On start, writes the queue number loaded from scene data into the first widget found at or below
 * its object; without a widget nothing happens.
 */
#include "core/RenderFrontThanTesk.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

NC_METHODS(RenderFrontThanTesk)
NC_REGISTER_COMPONENT(RenderFrontThanTesk)

void RenderFrontThanTesk::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("_RenderQueue", _RenderQueue);
}

void RenderFrontThanTesk::onStart() {
    if (auto* widget = gameObject()->getComponentInChildren<engine::Widget>()) widget->renderQueue = _RenderQueue;
}
