/*
 * Keeps one factory for each component type name, filled by add and used by create, which gives
 * null for an unknown name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Built on first use, so static initialisers in other files can register in whatever order they
// run. std::less<> allows lookup by string_view without a temporary string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& table() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

bool ComponentRegistry::add(std::string_view typeName, Factory factory) {
    auto [it, added] = table().emplace(std::string(typeName), std::move(factory));
    // emplace leaves the first factory in place.
    if (!added) logError("component type ", typeName, " registered twice");
    return added;
}

std::shared_ptr<Component> ComponentRegistry::create(std::string_view typeName) {
    auto it = table().find(typeName);
    return it == table().end() ? nullptr : it->second();
}

bool ComponentRegistry::has(std::string_view typeName) { return table().find(typeName) != table().end(); }

std::vector<std::string> ComponentRegistry::names() {
    std::vector<std::string> all;
    for (const auto& [name, factory] : table()) all.push_back(name);
    return all;
}

}  // namespace engine
