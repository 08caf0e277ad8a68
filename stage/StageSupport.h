#pragma once

#include <string>
#include <string_view>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/script/MethodTable.h"
#include "stage/StageTypes.h"

// Small null-safe steps the stage's areas share: every scene object the stage
// touches may be missing from the scene data, and then the step does nothing.
namespace stage::support {

inline void setShown(const ObjRef& object, bool shown) {
    if (object) object->setActive(shown);
}

inline bool isShown(const ObjRef& object) {
    return object && object->activeSelf();
}

template <class T>
T* componentOf(const ObjRef& object) {
    return object ? object->getComponent<T>() : nullptr;
}

inline void destroyObject(ObjRef& slot) {
    if (slot) engine::Engine::current().destroy(slot.get());
    slot.reset();
}

inline void playSound(std::string_view name) {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

inline void unloadUnusedAssets() {
    engine::Engine::current().resources().unloadUnused();
}

// A handler that takes a string array, reachable by name with or without one
// (sent without, it sees an empty array).
template <class C, class R>
engine::MethodDef argsMethod(std::string name, R (C::*fn)(const Args&)) {
    engine::MethodDef def = engine::methodArgs(name, fn);
    def.entry.plain = [fn](engine::Component& c) { (static_cast<C&>(c).*fn)(Args{}); };
    return def;
}

// A handler that takes one string, reached by name with its first array element.
template <class C, class R>
engine::MethodDef textMethod(std::string name, R (C::*fn)(const std::string&)) {
    engine::MethodDef def{std::move(name), {}};
    def.entry.withArgs = [fn](engine::Component& c, const Args& args) {
        (static_cast<C&>(c).*fn)(argAt(args, 0));
    };
    def.entry.plain = [fn](engine::Component& c) { (static_cast<C&>(c).*fn)(std::string()); };
    return def;
}

}  // namespace stage::support
