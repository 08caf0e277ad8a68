#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/script/Routine.h"

namespace engine {

class Component;

// One method reachable by name: it takes nothing, takes a string array, or is
// a timed routine started with one argument.
struct MethodEntry {
    std::function<void(Component&)> plain;
    std::function<void(Component&, const Args&)> withArgs;
    std::function<std::optional<Routine>(Component&, const RoutineArg&)> routine;
};

struct MethodDef {
    std::string name;
    MethodEntry entry;
};

// A class's by-name methods; lookups fall through to the base class's table,
// so a registered virtual method runs the subclass's override.
class MethodTable {
public:
    MethodTable(const MethodTable* base, std::initializer_list<MethodDef> defs);
    // For a large class whose methods are listed by area in several files.
    MethodTable(const MethodTable* base, const std::vector<std::vector<MethodDef>>& groups);

    const MethodEntry* find(std::string_view name) const;

private:
    void add(const MethodDef& def);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const MethodTable* base_;
    std::unordered_map<std::string, MethodEntry, Hash, std::equal_to<>> entries_;
};

namespace detail {

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class Param>
std::optional<Bare<Param>> routineArgAs(const RoutineArg& arg) {
    using P = Bare<Param>;
    if (const P* exact = std::get_if<P>(&arg)) return *exact;
    if constexpr (std::is_same_v<P, std::string>) {
        // A button always sends a string array; its first element is the string.
        if (const Args* array = std::get_if<Args>(&arg); array && !array->empty()) return array->front();
    }
    if constexpr (std::is_same_v<P, Args>) {
        if (const std::string* one = std::get_if<std::string>(&arg)) return Args{*one};
    }
    if constexpr (std::is_same_v<P, float>) {
        if (const int* whole = std::get_if<int>(&arg)) return static_cast<float>(*whole);
    }
    return std::nullopt;
}

void logRoutineArgMismatch(std::string_view name);

}  // namespace detail

template <class C, class R>
MethodDef method(std::string name, R (C::*fn)()) {
    MethodEntry entry;
    entry.plain = [fn](Component& c) { (static_cast<C&>(c).*fn)(); };
    return {std::move(name), std::move(entry)};
}

template <class C, class R>
MethodDef methodArgs(std::string name, R (C::*fn)(const Args&)) {
    MethodEntry entry;
    entry.withArgs = [fn](Component& c, const Args& args) { (static_cast<C&>(c).*fn)(args); };
    return {std::move(name), std::move(entry)};
}

// A method registered under one name both without and with an argument.
template <class C, class R1, class R2>
MethodDef methodBoth(std::string name, R1 (C::*plainFn)(), R2 (C::*argsFn)(const Args&)) {
    MethodEntry entry = method(name, plainFn).entry;
    entry.withArgs = methodArgs(name, argsFn).entry.withArgs;
    return {std::move(name), std::move(entry)};
}

template <class C>
MethodDef routine(std::string name, Routine (C::*fn)()) {
    MethodEntry entry;
    entry.routine = [fn](Component& c, const RoutineArg&) -> std::optional<Routine> {
        return (static_cast<C&>(c).*fn)();
    };
    return {std::move(name), std::move(entry)};
}

template <class C, class Param>
MethodDef routine(std::string name, Routine (C::*fn)(Param)) {
    MethodEntry entry;
    entry.routine = [fn, name](Component& c, const RoutineArg& arg) -> std::optional<Routine> {
        auto value = detail::routineArgAs<Param>(arg);
        if (!value) {
            detail::logRoutineArgMismatch(name);
            return std::nullopt;
        }
        return (static_cast<C&>(c).*fn)(*value);
    };
    return {std::move(name), std::move(entry)};
}

}  // namespace engine
