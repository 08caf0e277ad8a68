#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/script/Routine.h"

namespace engine {

class GameObject;

// A scene or template that cannot be built: the message names file and place.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one scene or template file is building: its file name and the object
// references that are resolved once the whole file exists.
class LoadContext {
public:
    using Resolver = std::function<bool(GameObject*)>;

    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void addTop(GameObject* object) { tops_.push_back(object); }
    void defer(std::string path, std::string where, Resolver resolver);
    // Resolves every deferred reference; throws LoadError for a missing path.
    void resolve();
    GameObject* findPath(std::string_view path) const;

private:
    struct Pending {
        std::string path;
        std::string where;
        Resolver resolver;
    };
    std::string file_;
    std::vector<GameObject*> tops_;
    std::vector<Pending> pending_;
};

// The fields of one component in scene data.
class Fields {
public:
    using Json = nlohmann::json;

    Fields(const Json& node, LoadContext& context, std::string where);

    bool has(std::string_view key) const;
    const std::string& where() const { return where_; }

    void read(std::string_view key, bool& out);
    void read(std::string_view key, int& out);
    void read(std::string_view key, float& out);
    void read(std::string_view key, double& out);
    void read(std::string_view key, std::string& out);
    void read(std::string_view key, Args& out);
    void read(std::string_view key, std::vector<int>& out);
    void read(std::string_view key, std::vector<float>& out);
    void read(std::string_view key, Vec2& out);
    void read(std::string_view key, Vec3& out);
    void read(std::string_view key, std::vector<Vec3>& out);
    void read(std::string_view key, Color& out);
    void read(std::string_view key, Ref<GameObject>& out);
    void read(std::string_view key, std::vector<Ref<GameObject>>& out);

    // An enumeration is written as its number.
    template <class E>
        requires std::is_enum_v<E>
    void read(std::string_view key, E& out) {
        int value = static_cast<int>(out);
        read(key, value);
        out = static_cast<E>(value);
    }

    // A component reference is the path of the object that carries it.
    template <class T>
        requires(!std::is_same_v<T, GameObject>)
    void read(std::string_view key, Ref<T>& out) {
        if (!has(key)) return;
        const std::string path = stringAt(key);
        if (path.empty()) return;
        context_.defer(path, placeOf(key), [&out](GameObject* object) {
            T* component = findComponentOf<T>(object);
            if (component == nullptr) return false;
            out = component;
            return true;
        });
    }

    // Fails for any key that no read asked for (a misspelt field).
    void checkAllRead() const;

    [[noreturn]] void fail(std::string_view key, std::string_view problem) const;

private:
    template <class T>
    static T* findComponentOf(GameObject* object);

    const Json& at(std::string_view key);
    std::string stringAt(std::string_view key);
    float numberAt(const Json& value, std::string_view key) const;
    std::string placeOf(std::string_view key) const;

    const Json& node_;
    LoadContext& context_;
    std::string where_;
    std::vector<std::string> read_;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

template <class T>
T* engine::Fields::findComponentOf(GameObject* object) {
    return object->getComponent<T>();
}
