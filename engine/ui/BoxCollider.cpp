/*
 * Fills a tap box's centre, size and depth from named fields, after the base class has read its
 * own.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(BoxCollider)
NC_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::readFields(Fields& fields) {
    Component::readFields(fields);
    fields.read("center", center);
    fields.read("size", size);
    fields.read("depth", depth);
}

}  // namespace engine
