#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;

class GameObject : public Object {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Showing an object for the first time runs the create step of its subtree.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps the local transform; none puts the object at the root.
    void setParent(GameObject* parent);
    // A direct child by name, or a path "a/b"; sees inactive children too.
    GameObject* findChild(std::string_view path) const;
    // The names from the root down, joined by '/'.
    std::string path() const;

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localRotation() const { return localRotation_; }
    void setLocalPosition(Vec3 position) { localPosition_ = position; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }
    void setLocalRotation(Vec3 degrees) { localRotation_ = degrees; }
    Vec3 worldPosition() const;
    Vec3 worldScale() const;
    Vec3 worldRotation() const;
    void setWorldPosition(Vec3 position);
    void setWorldRotation(Vec3 degrees);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentExact() const {
        for (const auto& c : components_) {
            const Component& component = *c;
            if (!component.isDestroyed() && typeid(component) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* own = getComponent<T>()) return own;
        for (GameObject* child : children_) {
            if (auto* found = child->getComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    // The live components in order.
    std::vector<Component*> components() const;

    template <class T, class... CtorArgs>
    T* addComponent(CtorArgs&&... args) {
        auto component = std::make_shared<T>(std::forward<CtorArgs>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    // Adds a component by its registered type name; none for an unknown name.
    Component* addComponent(std::string_view typeName);
    void removeComponent(Component* component);

    bool keptAcrossLoads() const { return kept_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class Engine;
    friend class SceneBuilder;

    void attach(std::shared_ptr<Component> component);
    void detachFromParent();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool kept_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    Vec3 localRotation_;
    std::vector<std::shared_ptr<Component>> components_;
    std::uint64_t creationIndex_ = 0;
    // Held while the object is built from data and until its create step runs,
    // so that setActive during building does not run create too early.
    bool building_ = false;
    // Objects built from data remember their description, so they can be copied.
    std::shared_ptr<const nlohmann::json> sourceDoc_;
    const nlohmann::json* sourceNode_ = nullptr;
    std::string sourceFile_;
};

}  // namespace engine
