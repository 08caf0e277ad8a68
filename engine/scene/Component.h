#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/script/MethodTable.h"
#include "engine/script/Routine.h"

namespace engine {

class GameObject;
class Fields;

// Declares a component class's by-name method table and its type name.
// Put it first in the class body; define the table with NC_METHODS in the .cpp.
#define NC_COMPONENT(Type, BaseType)                                                  \
public:                                                                               \
    using Base = BaseType;                                                            \
    static const ::engine::MethodTable& staticMethods();                              \
    const ::engine::MethodTable& methods() const override { return staticMethods(); } \
    static constexpr std::string_view staticTypeName() { return #Type; }              \
    std::string_view typeName() const override { return #Type; }                     \
                                                                                      \
private:

#define NC_METHODS(Type, ...)                                                       \
    const ::engine::MethodTable& Type::staticMethods() {                            \
        static const ::engine::MethodTable table(&Base::staticMethods(), {__VA_ARGS__}); \
        return table;                                                               \
    }

class Component : public Object {
public:
    static const MethodTable& staticMethods();
    virtual const MethodTable& methods() const { return staticMethods(); }
    static constexpr std::string_view staticTypeName() { return "Component"; }
    virtual std::string_view typeName() const { return "Component"; }

    GameObject* gameObject() const { return gameObject_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Lifecycle. Create runs when the object first becomes active in the tree,
    // start before the component's first frame.
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onQuit() {}
    virtual void onDestroy() {}

    // A tap landed on this object's collider.
    virtual void onClick() {}

    // Reads this component's settings from scene data; subclasses call their base first.
    virtual void readFields(Fields& fields);

    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutine(std::string_view name, const RoutineArg& arg = {});
    void stopRoutine(RoutineHandle handle);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    void invoke(std::string_view name, double seconds);
    bool isInvoking(std::string_view name) const;
    void cancelInvoke(std::string_view name);
    void cancelInvoke();

    bool isCreated() const { return created_; }
    bool isStarted() const { return started_; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace engine
