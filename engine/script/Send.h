#pragma once

#include <string_view>

#include "engine/script/Routine.h"

namespace engine {

class Component;
class GameObject;

// Sends a method name to every component of an active object that has it, in
// component order. A method that takes nothing also receives a send with
// arguments; a routine's name starts the routine with the argument; an unknown
// name does nothing. True when some component took it.
bool send(GameObject* target, std::string_view method);
bool send(GameObject* target, std::string_view method, const Args& args);

// The same for one component.
bool sendTo(Component& component, std::string_view method, const Args* args);

}  // namespace engine
