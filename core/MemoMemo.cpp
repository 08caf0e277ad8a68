/*
 * Loads the memo text from scene data, after the base component's own fields.
 */
#include "core/MemoMemo.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

NC_METHODS(MemoMemo)
NC_REGISTER_COMPONENT(MemoMemo)

void MemoMemo::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("memo", memo);
}
