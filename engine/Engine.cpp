/*
 * Keeps the game's object tree and moves it forward frame by frame. objects_ owns the objects in
 * creation order, while roots_ and the parent and child links are plain pointers to them.
 * Destroying therefore marks things at once and leaves the memory in place until the end of the
 * frame. A component passes through create, start and then updates: activateTree drives the create
 * step, which queues the component for a later runStarts, and runUpdates skips whatever has not
 * started. Scene changes follow the same pattern, as a request is stored and carried out when the
 * frame ends.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/HitTest.h"

namespace engine {

Engine* Engine::current_ = nullptr;

// clock_ is declared ahead of scheduler_ in the class, so it is already built when the scheduler
// receives it. Keep that order of members.
Engine::Engine(EngineOptions options)
    : random_(options.seed), resources_(options.assetsDir, options.drawnDir), prefs_(options.prefsPath), scheduler_(clock_) {
    assert(current_ == nullptr && "one engine at a time");
    current_ = this;
}

// The objects go while current_ is still set, so a destructor that asks for Engine::current() gets
// an answer. No onDestroy is called from here.
Engine::~Engine() {
    objects_.clear();
    roots_.clear();
    current_ = nullptr;
}

Engine& Engine::current() {
    assert(current_ != nullptr);
    return *current_;
}

bool Engine::hasCurrent() { return current_ != nullptr; }

// The engine keeps ownership and the caller gets a plain pointer. A destroyed parent counts as no
// parent, so the new object becomes a root.
GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>();
    GameObject* raw = object.get();
    raw->name_ = std::move(name);
    raw->creationIndex_ = nextCreationIndex_++;
    objects_.push_back(std::move(object));
    if (parent != nullptr && !parent->isDestroyed()) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
    } else {
        roots_.push_back(raw);
    }
    return raw;
}

void Engine::destroy(GameObject* object) {
    if (object == nullptr || object->isDestroyed()) return;
    object->detachFromParent();
    destroyTree(*object);
    // Makes the next releaseDestroyed do its work; until then pointers to the object still point
    // at real memory.
    hasDestroyed_ = true;
}

// Works in two passes so that an onDestroy sees the whole subtree already marked, and a nested
// destroy of any part of it returns at once.
void Engine::destroyTree(GameObject& top) {
    // Everything leaves the game first, then the destroy calls run.
    std::vector<GameObject*> subtree{&top};
    // Goes by index because push_back may move the list while it is being walked. A root with
    // children a and b, where a has a child c, is listed as root, a, b, c.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (GameObject* child : subtree[i]->children_) subtree.push_back(child);
    }
    std::vector<Component*> created;
    for (GameObject* object : subtree) {
        object->markDestroyed();
        for (const auto& component : object->components_) {
            // A component destroyed earlier has had its onDestroy; skipping it prevents a second
            // call.
            if (component->isDestroyed()) continue;
            scheduler_.stopAll(*component);
            component->markDestroyed();
            if (component->created_) created.push_back(component.get());
        }
    }
    for (Component* component : created) component->onDestroy();
}

void Engine::destroy(Component* component) {
    if (component == nullptr || component->isDestroyed()) return;
    scheduler_.stopAll(*component);
    // Marked before the hook runs, so an onDestroy that destroys its own component again ends at
    // the first check.
    component->markDestroyed();
    hasDestroyed_ = true;
    if (component->created_) component->onDestroy();
}

void Engine::keepAcrossLoads(GameObject* object) {
    if (object == nullptr || object->isDestroyed()) return;
    // Only whole trees survive a load.
    if (object->parent_ != nullptr) object->setParent(nullptr);
    object->kept_ = true;
}

// With several matches the earliest created one wins, since objects_ is in creation order.
// Inactive objects are passed over here.
GameObject* Engine::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) return findPath(name);
    for (const auto& object : objects_) {
        if (!object->isDestroyed() && object->name_ == name && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

// For "a/b/c" the first part is "a" and findChild gets "b/c". Any active object named "a" can be
// the start, not just a root, and when one has no such child the next "a" is tried. A path without
// a slash goes back to find, which cannot return it here.
GameObject* Engine::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return find(path);
    const std::string_view first = path.substr(0, slash);
    for (const auto& object : objects_) {
        if (object->isDestroyed() || object->name_ != first || !object->activeInHierarchy()) continue;
        if (GameObject* found = object->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* Engine::findIncludingInactive(std::string_view name) const {
    const std::size_t slash = name.find('/');
    // Without a slash the length is npos, so first is the whole name.
    const std::string_view first = name.substr(0, slash);
    for (const auto& object : objects_) {
        if (object->isDestroyed() || object->name_ != first) continue;
        if (slash == std::string_view::npos) return object.get();
        if (GameObject* found = object->findChild(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (!object->isDestroyed() && object->tag_ == tag && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (!object->isDestroyed() && object->tag_ == tag && object->activeInHierarchy()) found.push_back(object.get());
    }
    return found;
}

// Returns a new list, so a caller can destroy roots while walking it, as loadSceneNow does.
std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> live;
    for (GameObject* root : roots_) {
        if (!root->isDestroyed()) live.push_back(root);
    }
    return live;
}

std::size_t Engine::liveObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->isDestroyed(); }));
}

GameObject* Engine::instantiate(std::string_view templatePath, GameObject* parent) {
    auto doc = resources_.loadTemplate(templatePath);
    if (!doc) {
        // An empty loadError is taken to mean that the file is absent, so the message is built
        // here from the places searched.
        if (!resources_.loadError().empty()) {
            logError(resources_.loadError());
        } else {
            logError("no object template \"", templatePath, "\": ", resources_.describe(templatePath, {".json"}),
                     " does not exist");
        }
        return nullptr;
    }
    try {
        GameObject* copy = SceneBuilder(*this).buildTemplate(doc, std::string(templatePath), parent);
        // The copy may have been destroyed by the time the build returns; null keeps callers from
        // using an object that waits for release.
        return copy->isDestroyed() ? nullptr : copy;
    } catch (const LoadError& e) {
        logError(e.what());
        return nullptr;
    }
}

GameObject* Engine::instantiate(GameObject* original, GameObject* parent) {
    if (original == nullptr || original->isDestroyed()) return nullptr;
    try {
        GameObject* copy = SceneBuilder(*this).rebuild(*original, parent);
        if (copy == nullptr) logDebug("cannot copy ", original->name(), ": it was not built from data");
        return copy != nullptr && copy->isDestroyed() ? nullptr : copy;
    } catch (const LoadError& e) {
        logError(e.what());
        return nullptr;
    }
}

// Can be called again on the same tree, because createComponent passes over components that
// already had their create step.
void Engine::activateTree(GameObject& object) {
    if (object.isDestroyed() || object.building_ || !object.activeInHierarchy()) return;
    // An index survives onCreate adding components to this object, and the loop then reaches those
    // too.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!component.isDestroyed()) createComponent(component);
        // onCreate may have destroyed or hidden the object. The remaining components and the
        // children then stay uncreated until another call finds the object active.
        if (object.isDestroyed() || !object.activeInHierarchy()) return;
    }
    // Copied because a child's onCreate may change the list of children. A child destroyed
    // meanwhile is turned away by the check at the top.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) activateTree(*child);
}

void Engine::createComponent(Component& component) {
    if (component.created_) return;
    // Set before the hook, so an activation that comes back here from within onCreate does not run
    // it twice.
    component.created_ = true;
    component.onCreate();
    if (!component.isDestroyed()) pendingStarts_.push_back(&component);
}

// Keeps one request: a second call before the end of the frame replaces the first.
void Engine::loadScene(std::string_view name) { pendingScene_ = std::string(name); }

bool Engine::loadSceneNow(std::string_view name) {
    // Cleared at the start rather than the end, so a loadScene call made by a hook during this
    // load stays pending for the next end of frame.
    pendingScene_.reset();
    auto doc = resources_.loadScene(name);
    if (!doc) {
        logError("cannot load scene \"", name, "\": ", resources_.loadError());
        return false;
    }
    // A scene that cannot be built must not cost the player the current one.
    if (std::string problem = SceneBuilder::check(*this, std::string(name), true); !problem.empty()) {
        logError("cannot load scene \"", name, "\": ", problem);
        return false;
    }
    for (GameObject* root : roots()) {
        if (!root->kept_) destroy(root);
    }
    // Set before the build, so code that runs during it reads the new scene's name.
    sceneName_ = std::string(name);
    try {
        SceneBuilder(*this).buildScene(doc, "Scenes/" + sceneName_);
    } catch (const LoadError& e) {
        logError(e.what());
        return false;
    }
    logDebug("scene loaded: ", sceneName_);
    return true;
}

// Swapping the list out lets onStart create components without disturbing the loop; those wait for
// the next frame.
void Engine::runStarts() {
    std::vector<Ref<Component>> waiting;
    waiting.swap(pendingStarts_);
    for (const Ref<Component>& ref : waiting) {
        Component* component = ref.get();
        if (component == nullptr || component->started_) continue;
        if (!component->enabled_ || !component->gameObject_->activeInHierarchy()) {
            // A disabled or inactive component goes back in the queue and is tried again next
            // frame.
            pendingStarts_.push_back(ref);
            continue;
        }
        component->started_ = true;
        component->onStart();
    }
}

// Objects created by an update are appended to objects_ and reached in this same pass, but their
// components are skipped until runStarts has started them.
void Engine::runUpdates() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (object.isDestroyed() || !object.activeInHierarchy()) continue;
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            Component& component = *object.components_[c];
            if (component.isDestroyed() || !component.started_ || !component.enabled_) continue;
            component.onUpdate();
            if (object.isDestroyed() || !object.activeInHierarchy()) break;
        }
    }
}

// The clock moves first, so starts, updates and scheduled work see the new time. A component
// created in runUpdates gets its onStart in the next frame, as this frame's starts are over.
void Engine::frame(Micros step) {
    clock_.advance(step);
    runStarts();
    runUpdates();
    scheduler_.step();
    endOfFrame();
}

void Engine::endOfFrame() {
    if (pendingScene_) {
        // A copy is needed: loadSceneNow takes a view and resets pendingScene_ straight away,
        // which would leave that view pointing at a dead string.
        const std::string name = *pendingScene_;
        loadSceneNow(name);
    }
    scheduler_.sweep();
    // Comes after the scene load, so the old scene's objects are freed in the same frame.
    releaseDestroyed();
    if (prefs_.dirty()) prefs_.save();
}

void Engine::releaseDestroyed() {
    if (!hasDestroyed_) return;
    hasDestroyed_ = false;
    // roots_ must be cleaned before objects_, because the test reads each object and would
    // otherwise touch freed memory.
    std::erase_if(roots_, [](GameObject* o) { return o->isDestroyed(); });
    for (const auto& object : objects_) {
        if (object->isDestroyed()) continue;
        std::erase_if(object->components_, [](const auto& c) { return c->isDestroyed(); });
    }
    std::erase_if(objects_, [](const auto& o) { return o->isDestroyed(); });
}

GameObject* Engine::tapAt(Vec2 point) {
    GameObject* hit = topColliderAt(*this, point);
    if (hit == nullptr) return nullptr;
    // Watches the object between handlers: once an onClick destroys it, the rest are not called.
    // The returned pointer may then be to an object awaiting release.
    const Ref<GameObject> target = hit;
    for (Component* component : hit->components()) {
        if (!target) break;
        if (!component->isDestroyed() && component->created_) component->onClick();
    }
    return hit;
}

// Both checks are made anew for each component, since fn may destroy objects or create more. New
// objects are appended and visited as well.
void Engine::forEachLiveComponent(const std::function<void(Component&)>& fn) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        for (Component* component : objects_[i]->components()) {
            if (!objects_[i]->isDestroyed() && !component->isDestroyed() && component->created_) fn(*component);
        }
    }
}

void Engine::pause() {
    forEachLiveComponent([](Component& c) { c.onPause(); });
    // Saved after the hooks, so that values they store are included.
    prefs_.save();
}

void Engine::resume() {
    forEachLiveComponent([](Component& c) { c.onResume(); });
}

void Engine::quit() {
    if (quitDone_) return;
    // Set before the hooks, so an onQuit that calls quit again does not start a second round.
    quitDone_ = true;
    forEachLiveComponent([](Component& c) { c.onQuit(); });
    prefs_.save();
}

}  // namespace engine
