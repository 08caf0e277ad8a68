/*
 * Reads a panel's depth and alpha from named fields; alpha is not clamped here.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(Panel)
NC_REGISTER_COMPONENT(Panel)

void Panel::readFields(Fields& fields) {
    Component::readFields(fields);
    fields.read("depth", depth);
    fields.read("alpha", alpha);
}

}  // namespace engine
