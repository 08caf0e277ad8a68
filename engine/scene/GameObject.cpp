/*
 * Maintains the tree of game objects, their place in the world and their components. setParent
 * moves an object between a parent's children_ and the engine's roots_, and world values are
 * worked out from the parent chain on each call, with nothing cached. When a change makes an
 * object active in the tree, the engine is asked to activate it; while building_ is set, that call
 * is held back.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

constexpr float degreesToRadians = 3.14159265358979f / 180.0f;

// Turns x and y and keeps z: (1, 0) by 90 degrees becomes (0, 1). A zero angle returns the input
// exactly, with no rounding.
Vec3 rotateAboutZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float c = std::cos(degrees * degreesToRadians), s = std::sin(degrees * degreesToRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

// One inactive or destroyed ancestor is enough to make the whole subtree inactive.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_ || o->isDestroyed()) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || isDestroyed()) return;
    activeSelf_ = active;
    // Below an inactive parent only the flag changes; the subtree is activated later, when that
    // parent becomes active.
    if (active && !building_ && activeInHierarchy()) Engine::current().activateTree(*this);
}

void GameObject::detachFromParent() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else {
        std::erase(Engine::current().roots_, this);
    }
    parent_ = nullptr;
}

void GameObject::setParent(GameObject* parent) {
    if (parent == parent_ || parent == this || isDestroyed()) return;
    for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) return;  // a parent inside its own subtree would make a cycle
    }
    // Must be taken before the move: activation is due only on a change from inactive to active,
    // so moving between two active parents does not repeat it.
    const bool wasActive = activeInHierarchy();
    detachFromParent();
    // Local position, rotation and scale are kept, so the object's place in the world follows the
    // new parent.
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    } else {
        Engine::current().roots_.push_back(this);
    }
    if (!wasActive && !building_ && activeInHierarchy()) Engine::current().activateTree(*this);
}

// Goes down one name at a time and takes the first live child that matches. It does not go back to
// try a second child of the same name. An empty path gives null, not this object.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : at->children_) {
            if (!child->isDestroyed() && child->name_ == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    std::string result = name_;
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) result = p->name_ + "/" + result;
    return result;
}

Vec3 GameObject::worldScale() const {
    Vec3 scale = localScale_;
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) scale = scale * p->localScale_;
    return scale;
}

// Angles are summed axis by axis; worldPosition and setWorldPosition use just the z part.
Vec3 GameObject::worldRotation() const {
    Vec3 rotation = localRotation_;
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) rotation = rotation + p->localRotation_;
    return rotation;
}

// The local offset is scaled, then turned, then added to the parent's position. With a parent at
// (10, 0), scale 2 and 90 degrees, local (3, 0) becomes (6, 0), then (0, 6), then (10, 6).
Vec3 GameObject::worldPosition() const {
    if (parent_ == nullptr) return localPosition_;
    return parent_->worldPosition() +
           rotateAboutZ(localPosition_ * parent_->worldScale(), parent_->worldRotation().z);
}

void GameObject::setWorldPosition(Vec3 position) {
    if (parent_ == nullptr) {
        localPosition_ = position;
        return;
    }
    const Vec3 scale = parent_->worldScale();
    // Undoes worldPosition in reverse order: subtract, turn back, divide. In the same example (10,
    // 6) gives (0, 6), then (6, 0), then (3, 0).
    const Vec3 offset = rotateAboutZ(position - parent_->worldPosition(), -parent_->worldRotation().z);
    // On an axis where the parent's scale is zero the local value has no effect, so 0 is stored in
    // place of a division by zero.
    localPosition_ = {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0,
                      scale.z != 0 ? offset.z / scale.z : 0};
}

void GameObject::setWorldRotation(Vec3 degrees) {
    localRotation_ = parent_ == nullptr ? degrees : degrees - parent_->worldRotation();
}

// Returns a separate list of live components, so adding one while walking it does not disturb the
// loop. The pointers do not own anything.
std::vector<Component*> GameObject::components() const {
    std::vector<Component*> live;
    live.reserve(components_.size());
    for (const auto& c : components_) {
        if (!c->isDestroyed()) live.push_back(c.get());
    }
    return live;
}

void GameObject::attach(std::shared_ptr<Component> component) {
    if (isDestroyed()) return;
    component->gameObject_ = this;
    // Taken before the move below, which leaves `component` empty.
    Component& added = *component;
    components_.push_back(std::move(component));
    // Comes last, so the component already has its owner and its place in the list when the engine
    // creates it.
    if (!building_ && activeInHierarchy()) Engine::current().createComponent(added);
}

Component* GameObject::addComponent(std::string_view typeName) {
    auto component = ComponentRegistry::create(typeName);
    if (!component) return nullptr;
    Component* raw = component.get();
    attach(std::move(component));
    return raw;
}

void GameObject::removeComponent(Component* component) {
    if (component == nullptr || component->gameObject_ != this) return;
    // The component is handed to the engine and not erased from components_ here.
    Engine::current().destroy(component);
}

}  // namespace engine
