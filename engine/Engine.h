#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Resources.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/script/Scheduler.h"

namespace engine {

struct EngineOptions {
    std::string assetsDir;
    std::string prefsPath;
    std::uint64_t seed = 1;
    // Where the build drew the pictures and sounds; none for assets alone.
    std::string drawnDir;
};

// The running game: the object tree, the clock, the scheduler, resources and
// stored preferences. One engine is current at a time; the game reaches it
// through Engine::current() and the free functions of engine/Api.h.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Prefs& prefs() { return prefs_; }
    Scheduler& scheduler() { return scheduler_; }

    // Objects.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject* object);
    void destroy(Component* component);
    void keepAcrossLoads(GameObject* object);
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Active or not: for messages that tell missing from hidden.
    GameObject* findIncludingInactive(std::string_view name) const;
    // A path from a root: "a/b/c"; sees inactive objects below the root.
    GameObject* findPath(std::string_view path) const;
    std::vector<GameObject*> roots() const;
    std::size_t liveObjectCount() const;

    // Templates by resource path; the copy is named after the root with "(Clone)".
    GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    GameObject* instantiate(GameObject* original, GameObject* parent = nullptr);

    // Scenes: the load happens at the end of the current frame.
    void loadScene(std::string_view name);
    bool loadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }

    // One frame: starts, updates, routines and delayed calls, then the end of
    // frame (releasing destroyed objects, a requested scene load, saving).
    void frame(Micros step);

    // Input: a tap on the canvas (origin at its centre, y up).
    GameObject* tapAt(Vec2 point);

    // Application events.
    void pause();
    void resume();
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // Runs the create step of every component in the active part of the subtree.
    void activateTree(GameObject& object);
    void createComponent(Component& component);

    // Hooks a backend installs (drawing, screenshots, hit order).
    std::function<bool(const std::string& file, std::string& error)> screenshotHook;

    template <class Fn>
    void forEachObject(Fn&& fn) const {
        for (const auto& object : objects_) {
            if (!object->isDestroyed()) fn(*object);
        }
    }

private:
    friend class GameObject;
    friend class SceneBuilder;

    void runStarts();
    void runUpdates();
    void endOfFrame();
    void performSceneLoad(const std::string& name);
    void releaseDestroyed();
    void destroyTree(GameObject& object);
    void forEachLiveComponent(const std::function<void(Component&)>& fn);

    static Engine* current_;

    Clock clock_;
    Random random_;
    Resources resources_;
    Prefs prefs_;
    Scheduler scheduler_;

    std::vector<std::shared_ptr<GameObject>> objects_;  // creation order
    std::vector<GameObject*> roots_;
    std::vector<Ref<Component>> pendingStarts_;
    std::uint64_t nextCreationIndex_ = 1;
    bool hasDestroyed_ = false;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    bool quitRequested_ = false;
    bool quitDone_ = false;
};

}  // namespace engine
