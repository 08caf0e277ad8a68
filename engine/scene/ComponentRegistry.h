#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Component types by the names scene data uses.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    static bool add(std::string_view typeName, Factory factory);
    template <class T>
    static bool add() {
        return add(T::staticTypeName(), [] { return std::make_shared<T>(); });
    }
    static std::shared_ptr<Component> create(std::string_view typeName);
    static bool has(std::string_view typeName);
    static std::vector<std::string> names();
};

#define NC_CONCAT_INNER(a, b) a##b
#define NC_CONCAT(a, b) NC_CONCAT_INNER(a, b)
// Registers a component type under its class name, for scene data. The flag is
// named after the type, so files batched into one compile never share a name.
#define NC_REGISTER_COMPONENT(Type)                                                \
    namespace {                                                                    \
    [[maybe_unused]] const bool NC_CONCAT(ncRegistered, Type) =                    \
        ::engine::ComponentRegistry::add<Type>();                                  \
    }

}  // namespace engine
