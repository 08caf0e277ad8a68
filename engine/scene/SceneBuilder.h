#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;
class GameObject;
class LoadContext;

// Builds objects from scene data and templates. The whole file is built and
// its references resolved before any create step runs; a file that cannot be
// built leaves nothing behind and throws LoadError naming file and place.
class SceneBuilder {
public:
    using Json = nlohmann::json;

    // Without activation the create steps do not run (checking files only).
    explicit SceneBuilder(Engine& engine, bool activate = true) : engine_(engine), activate_(activate) {}

    // A scene: {"objects": [object, ...]}.
    std::vector<GameObject*> buildScene(std::shared_ptr<const Json> doc, const std::string& file);
    // A template: one object; the copy is named after it with "(Clone)".
    GameObject* buildTemplate(std::shared_ptr<const Json> doc, const std::string& file, GameObject* parent);
    // A copy of an object built from data.
    GameObject* rebuild(const GameObject& original, GameObject* parent);

    // Parses and builds a file without keeping anything: the asset checker's test.
    static std::string check(Engine& engine, const std::string& resourcePathOrScene, bool isScene);

private:
    GameObject* buildNode(const std::shared_ptr<const Json>& doc, const Json& node, GameObject* parent,
                          LoadContext& context, const std::string& where, int depth);
    GameObject* buildFromTemplate(const Json& node, GameObject* parent, const std::string& where, int depth);
    void applyNode(GameObject& object, const Json& node, LoadContext& context, const std::string& where,
                   const std::shared_ptr<const Json>& doc, int depth, bool fromTemplate);
    void buildComponent(GameObject& object, const Json& node, LoadContext& context, const std::string& where);
    void finish(const std::vector<GameObject*>& tops);
    void abandon(const std::vector<GameObject*>& tops);

    Engine& engine_;
    bool activate_;
    std::vector<GameObject*> built_;
    int nesting_ = 0;  // objects above the one being built
};

}  // namespace engine
