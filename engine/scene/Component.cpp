/*
 * Passes a component's routines and delayed calls to the current engine's scheduler, naming the
 * component as their owner. Starting a routine by name first looks it up in the table of the
 * component's actual type, through the virtual methods().
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

// The root of the by-name tables: its null base ends the chain that NC_METHODS builds through
// Base::staticMethods().
const MethodTable& Component::staticMethods() {
    static const MethodTable table(nullptr, {});
    return table;
}

void Component::readFields(Fields& fields) { fields.read("enabled", enabled_); }

RoutineHandle Component::startRoutine(Routine routine) {
    // A destroyed component starts nothing, and the caller gets an empty handle.
    if (isDestroyed()) return {};
    return Engine::current().scheduler().start(*this, std::move(routine));
}

RoutineHandle Component::startRoutine(std::string_view name, const RoutineArg& arg) {
    if (isDestroyed()) return {};
    const MethodEntry* entry = methods().find(name);
    if (entry == nullptr || !entry->routine) {
        logDebug("no routine ", name, " on ", typeName());
        return {};
    }
    auto routine = entry->routine(*this, arg);
    // The table entry may itself decline to give a routine; that too ends in an empty handle.
    if (!routine) return {};
    // The name goes along for later calls by name; the overload that takes a Routine passes none.
    return Engine::current().scheduler().start(*this, std::move(*routine), std::string(name));
}

void Component::stopRoutine(RoutineHandle handle) { Engine::current().scheduler().stop(handle); }
void Component::stopRoutine(std::string_view name) { Engine::current().scheduler().stop(*this, name); }

void Component::stopAllRoutines() { Engine::current().scheduler().stopRoutinesOf(*this); }

void Component::invoke(std::string_view name, double seconds) {
    if (isDestroyed()) return;
    Engine::current().scheduler().invoke(*this, name, seconds);
}

bool Component::isInvoking(std::string_view name) const {
    return Engine::current().scheduler().isInvoking(*this, name);
}

void Component::cancelInvoke(std::string_view name) { Engine::current().scheduler().cancelInvoke(*this, name); }
void Component::cancelInvoke() { Engine::current().scheduler().cancelInvoke(*this); }

}  // namespace engine
