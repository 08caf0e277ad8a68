#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

constexpr int maxTemplateDepth = 16;
// Building, activating and destroying walk the tree recursively: a limit keeps
// a deep file an error rather than a stack overflow.
constexpr int maxNesting = 256;
// "note" and "draft" are for whoever places things (what it is for, whether its
// place is final); loading skips them.
const char* const objectKeys[] = {"name",     "tag",        "active",   "kept",     "position", "scale",
                                  "rotation", "components", "children", "template", "note",     "draft"};

Vec3 vec3At(const nlohmann::json& node, const char* key, const std::string& where, Vec3 fallback) {
    if (!node.contains(key)) return fallback;
    const auto& v = node[key];
    if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), [](const auto& n) { return n.is_number(); })) {
        throw LoadError(concat(where, ": \"", key, "\" expects [x, y, z]"));
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

std::string stringAt(const nlohmann::json& node, const char* key, const std::string& where) {
    const auto& v = node[key];
    if (!v.is_string()) throw LoadError(concat(where, ": \"", key, "\" expects a string"));
    return v.get<std::string>();
}

bool boolAt(const nlohmann::json& node, const char* key, const std::string& where) {
    const auto& v = node[key];
    if (!v.is_boolean()) throw LoadError(concat(where, ": \"", key, "\" expects true or false"));
    return v.get<bool>();
}

}  // namespace

std::vector<GameObject*> SceneBuilder::buildScene(std::shared_ptr<const Json> doc, const std::string& file) {
    built_.clear();
    nesting_ = 0;
    LoadContext context(file);
    std::vector<GameObject*> tops;
    try {
        if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
            throw LoadError(file + ": a scene is {\"objects\": [...]}");
        }
        const auto& objects = (*doc)["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            GameObject* top = buildNode(doc, objects[i], nullptr, context, file + ": objects[" + std::to_string(i) + "]", 0);
            context.addTop(top);
            tops.push_back(top);
        }
        context.resolve();
    } catch (const LoadError&) {
        abandon(built_);
        throw;
    }
    finish(tops);
    return tops;
}

GameObject* SceneBuilder::buildTemplate(std::shared_ptr<const Json> doc, const std::string& file, GameObject* parent) {
    built_.clear();
    nesting_ = 0;
    LoadContext context(file);
    GameObject* root = nullptr;
    try {
        if (!doc->is_object()) throw LoadError(file + ": a template is one object {\"name\": ...}");
        root = buildNode(doc, *doc, parent, context, file, 0);
        context.addTop(root);
        context.resolve();
    } catch (const LoadError&) {
        abandon(built_);
        throw;
    }
    root->setName(root->name() + "(Clone)");
    finish({root});
    return root;
}

GameObject* SceneBuilder::rebuild(const GameObject& original, GameObject* parent) {
    if (original.sourceNode_ == nullptr) return nullptr;
    built_.clear();
    nesting_ = 0;
    LoadContext context(original.sourceFile_);
    GameObject* copy = nullptr;
    try {
        copy = buildNode(original.sourceDoc_, *original.sourceNode_, parent, context, original.sourceFile_, 0);
        context.addTop(copy);
        context.resolve();
    } catch (const LoadError&) {
        abandon(built_);
        throw;
    }
    copy->setName(original.name() + "(Clone)");
    finish({copy});
    return copy;
}

GameObject* SceneBuilder::buildNode(const std::shared_ptr<const Json>& doc, const Json& node, GameObject* parent,
                                    LoadContext& context, const std::string& where, int depth) {
    if (!node.is_object()) throw LoadError(where + ": an object is {\"name\": ...}");
    if (nesting_ >= maxNesting) throw LoadError(concat(where, ": objects nest deeper than ", maxNesting, " levels"));
    for (const auto& [key, value] : node.items()) {
        if (std::find(std::begin(objectKeys), std::end(objectKeys), key) == std::end(objectKeys)) {
            throw LoadError(concat(where, ": unknown key \"", key, "\""));
        }
    }
    GameObject* object = nullptr;
    if (node.contains("template")) {
        object = buildFromTemplate(node, parent, where, depth);
    } else {
        object = engine_.createObject("GameObject", parent);
        object->building_ = true;
        built_.push_back(object);
    }
    object->sourceDoc_ = doc;
    object->sourceNode_ = &node;
    object->sourceFile_ = context.file();
    applyNode(*object, node, context, where, doc, depth, node.contains("template"));
    return object;
}

GameObject* SceneBuilder::buildFromTemplate(const Json& node, GameObject* parent, const std::string& where, int depth) {
    if (depth >= maxTemplateDepth) throw LoadError(where + ": templates nest too deep (a template includes itself?)");
    const std::string path = stringAt(node, "template", where);
    auto doc = engine_.resources().loadTemplate(path);
    if (!doc) {
        const std::string& why = engine_.resources().loadError();
        throw LoadError(concat(where, ": template \"", path, "\" ", why.empty() ? "does not exist" : "failed: " + why));
    }
    LoadContext inner(path);
    GameObject* object = buildNode(doc, *doc, parent, inner, path, depth + 1);
    inner.addTop(object);
    inner.resolve();
    return object;
}

void SceneBuilder::applyNode(GameObject& object, const Json& node, LoadContext& context, const std::string& where,
                             const std::shared_ptr<const Json>& doc, int depth, bool fromTemplate) {
    if (node.contains("name")) object.setName(stringAt(node, "name", where));
    if (node.contains("tag")) object.setTag(stringAt(node, "tag", where));
    if (node.contains("active")) object.activeSelf_ = boolAt(node, "active", where);
    if (node.contains("kept") && boolAt(node, "kept", where)) object.kept_ = true;
    object.localPosition_ = vec3At(node, "position", where, fromTemplate ? object.localPosition_ : Vec3{});
    object.localScale_ = vec3At(node, "scale", where, fromTemplate ? object.localScale_ : Vec3{1, 1, 1});
    object.localRotation_ = vec3At(node, "rotation", where, fromTemplate ? object.localRotation_ : Vec3{});
    const std::string here = where + " (" + object.name() + ")";
    if (node.contains("components")) {
        const auto& components = node["components"];
        if (!components.is_array()) throw LoadError(here + ": \"components\" expects an array");
        for (std::size_t i = 0; i < components.size(); ++i) {
            buildComponent(object, components[i], context, here + ": components[" + std::to_string(i) + "]");
        }
    }
    if (node.contains("children")) {
        const auto& children = node["children"];
        if (!children.is_array()) throw LoadError(here + ": \"children\" expects an array");
        ++nesting_;
        for (std::size_t i = 0; i < children.size(); ++i) {
            buildNode(doc, children[i], &object, context, here + "/children[" + std::to_string(i) + "]", depth);
        }
        --nesting_;
    }
}

void SceneBuilder::buildComponent(GameObject& object, const Json& node, LoadContext& context, const std::string& where) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        throw LoadError(where + ": a component is {\"type\": \"Name\", ...}");
    }
    const std::string type = node["type"].get<std::string>();
    auto component = ComponentRegistry::create(type);
    if (!component) throw LoadError(concat(where, ": unknown component type \"", type, "\""));
    Component* raw = component.get();
    object.attach(std::move(component));
    Fields fields(node, context, where + " " + type);
    raw->readFields(fields);
    fields.checkAllRead();
}

void SceneBuilder::finish(const std::vector<GameObject*>& tops) {
    for (GameObject* object : built_) object->building_ = false;
    built_.clear();
    for (GameObject* top : tops) {
        if (activate_ && !top->isDestroyed()) engine_.activateTree(*top);
    }
}

void SceneBuilder::abandon(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) object->building_ = false;
    for (GameObject* object : objects) engine_.destroy(object);
    built_.clear();
}

std::string SceneBuilder::check(Engine& engine, const std::string& name, bool isScene) {
    auto doc = isScene ? engine.resources().loadScene(name) : engine.resources().loadTemplate(name);
    if (!doc) {
        const std::string& why = engine.resources().loadError();
        return why.empty() ? concat("no template \"", name, "\"") : why;
    }
    SceneBuilder builder(engine, false);
    try {
        if (isScene) {
            for (GameObject* top : builder.buildScene(doc, "Scenes/" + name)) engine.destroy(top);
        } else {
            engine.destroy(builder.buildTemplate(doc, name, nullptr));
        }
    } catch (const LoadError& e) {
        return e.what();
    }
    return {};
}

}  // namespace engine
