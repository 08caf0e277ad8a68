#pragma once

#include <memory>

namespace engine {

// Common base of game objects and components: shared ownership by the engine,
// weak handles for the game, and a destroyed mark that takes effect at once.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool isDestroyed() const { return destroyed_; }

private:
    friend class Engine;
    void markDestroyed() { destroyed_ = true; }

    bool destroyed_ = false;
};

// A weak handle: reads as none once its target is destroyed, even before the
// memory is released at the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { assign(target); }

    template <class U>
    Ref(const Ref<U>& other) {
        assign(other.get());
    }

    T* get() const {
        if (raw_ == nullptr || weak_.expired() || static_cast<const Object*>(raw_)->isDestroyed()) {
            return nullptr;
        }
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        raw_ = nullptr;
        weak_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void assign(T* target) {
        raw_ = target;
        if (target != nullptr) weak_ = static_cast<Object*>(target)->weak_from_this();
    }

    T* raw_ = nullptr;
    std::weak_ptr<Object> weak_;
};

}  // namespace engine
