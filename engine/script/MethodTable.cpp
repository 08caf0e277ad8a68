#include "engine/script/MethodTable.h"

#include "engine/platform/Log.h"

namespace engine {

MethodTable::MethodTable(const MethodTable* base, std::initializer_list<MethodDef> defs) : base_(base) {
    for (const MethodDef& def : defs) add(def);
}

MethodTable::MethodTable(const MethodTable* base, const std::vector<std::vector<MethodDef>>& groups)
    : base_(base) {
    for (const auto& group : groups) {
        for (const MethodDef& def : group) add(def);
    }
}

void MethodTable::add(const MethodDef& def) {
    MethodEntry& entry = entries_[def.name];
    if (def.entry.plain) entry.plain = def.entry.plain;
    if (def.entry.withArgs) entry.withArgs = def.entry.withArgs;
    if (def.entry.routine) entry.routine = def.entry.routine;
}

const MethodEntry* MethodTable::find(std::string_view name) const {
    for (const MethodTable* table = this; table != nullptr; table = table->base_) {
        if (auto it = table->entries_.find(name); it != table->entries_.end()) return &it->second;
    }
    return nullptr;
}

namespace detail {
void logRoutineArgMismatch(std::string_view name) {
    logDebug("routine ", name, " was started with an argument it does not take");
}
}  // namespace detail

}  // namespace engine
