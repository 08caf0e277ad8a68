/*
 * Delivers a method name to components through their method tables. Both public overloads go
 * through sendToAll(), where a null argument pointer means that none were sent, and sendTo() then
 * picks the form of the method that fits.
 */
#include "engine/script/Send.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool sendTo(Component& component, std::string_view method, const Args* args) {
    if (component.isDestroyed()) return false;
    const MethodEntry* entry = component.methods().find(method);
    if (entry == nullptr) return false;
    // A routine entry wins over the other forms. The send counts as taken without checking that
    // the routine really started.
    if (entry->routine) {
        const RoutineArg arg = args ? RoutineArg{*args} : RoutineArg{};
        component.startRoutine(method, arg);
        return true;
    }
    // With arguments, the form that accepts them is preferred and the plain form is the fallback,
    // which drops them.
    if (args != nullptr && entry->withArgs) {
        entry->withArgs(component, *args);
    } else if (entry->plain) {
        entry->plain(component);
    } else {
        logDebug(method, " on ", component.typeName(), " needs an argument and was sent none");
        return false;
    }
    return true;
}

namespace {

bool sendToAll(GameObject* target, std::string_view method, const Args* args) {
    if (target == nullptr || target->isDestroyed() || !target->activeInHierarchy()) return false;
    bool taken = false;
    for (Component* component : target->components()) {
        // A method called on an earlier component may have destroyed the object; the rest then get
        // nothing.
        if (target->isDestroyed()) break;
        // sendTo() stands on the left so that it runs for later components even after one has
        // taken the send.
        taken = sendTo(*component, method, args) || taken;
    }
    return taken;
}

}  // namespace

bool send(GameObject* target, std::string_view method) { return sendToAll(target, method, nullptr); }

bool send(GameObject* target, std::string_view method, const Args& args) {
    return sendToAll(target, method, &args);
}

}  // namespace engine
