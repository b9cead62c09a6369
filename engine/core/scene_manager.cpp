/*
 * Keeps a registry of scene builders and one active scene, and drives that scene's frames. A load
 * asked for during the scene's frame is stored as pending and carried out by runFrame afterwards,
 * because switchTo destroys the scene whose code is still on the call stack. Hooks, kept objects
 * and flags share one ManagerState, which outlives the individual scenes.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"

#include <algorithm>
#include <map>
#include <optional>

namespace engine {
namespace {

// There is one slot for this, so a later request replaces an earlier one that has not run yet.
struct PendingLoad {
    std::string name;
    SceneLoad handle;
    int framesLeft = 0;  // background loads take a frame to "build"
};

struct ManagerState {
    std::map<std::string, SceneManager::Builder> registry;
    std::string firstScene;
    std::unique_ptr<Scene> active;
    std::optional<PendingLoad> pending;
    bool inFrame = false;
    bool quit = false;
    bool framesPaused = false;
    std::vector<GameObject*> kept;
    std::map<int, std::function<void()>> frameHooks;
    std::map<int, std::function<void(Scene&)>> loadHooks;
    int nextHookId = 1;
};

// Built on first use, so scenes can be registered even during static initialisation.
ManagerState& state() {
    static ManagerState s;
    return s;
}

// A scene owns its objects in one flat list, so each child must be collected and released along
// with its root.
void collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (auto* child : object.children()) collectSubtree(*child, out);
}

// The name is looked up before anything is torn down, so an unknown one leaves the current scene
// running.
void switchTo(std::string name, SceneLoad handle) {
    ManagerState& s = state();
    auto it = s.registry.find(name);
    if (it == s.registry.end()) return;

    // Objects kept across loads move into the new scene.
    std::vector<std::unique_ptr<GameObject>> carried;
    if (s.active) {
        std::vector<GameObject*> keep;
        for (GameObject* root : s.kept) collectSubtree(*root, keep);
        for (GameObject* o : keep)
            if (auto owned = s.active->release(*o)) carried.push_back(std::move(owned));
    }
    // reset() clears the pointer before deleting, so active() returns null while the old scene's
    // onDestroy callbacks run.
    s.active.reset();  // the old scene ends first: its objects are disabled and destroyed

    s.active = std::make_unique<Scene>(name);
    // Adopted before the builder runs, so kept objects come first in creation order and find()
    // meets them before a new object of the same name.
    for (auto& o : carried) s.active->adopt(std::move(o));
    if (Trace::enabled()) Trace::event("scene", {{"name", name}});
    s.active->beginBuild();
    it->second(*s.active);
    s.active->endBuild();
    handle.markDone();
    // Iterates over a copy, so a hook may add or remove hooks.
    auto hooks = s.loadHooks;
    for (auto& [id, hook] : hooks) hook(*s.active);
}

}  // namespace

void SceneManager::registerScene(std::string name, Builder builder) {
    state().registry[std::move(name)] = std::move(builder);
}

bool SceneManager::has(const std::string& name) { return state().registry.count(name) > 0; }

// The registry is a sorted map, so names come out in that order and not in order of registration.
std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::string> names;
    for (auto& [name, builder] : state().registry) names.push_back(name);
    return names;
}

void SceneManager::setFirstScene(std::string name) { state().firstScene = std::move(name); }
const std::string& SceneManager::firstScene() { return state().firstScene; }

// True means the load was accepted. Outside a scene's frame the switch is already done on return;
// inside one it follows at the end of the same runFrame.
bool SceneManager::load(const std::string& name) {
    ManagerState& s = state();
    if (!has(name)) {
        Log::error("no scene is named \"" + name + "\"");
        return false;
    }
    if (!s.inFrame) {
        switchTo(name, SceneLoad{});
        return true;
    }
    s.pending = PendingLoad{name, SceneLoad{}, 0};
    return true;
}

SceneLoad SceneManager::loadInBackground(const std::string& name) {
    ManagerState& s = state();
    SceneLoad handle;
    if (!has(name)) {
        Log::error("no scene is named \"" + name + "\"");
        return handle;
    }
    // With framesLeft at 1, the first runFrame to reach the pending load only sets progress to
    // 0.5, and the next one switches.
    s.pending = PendingLoad{name, handle, 1};
    return handle;
}

void SceneManager::reload() {
    // A copy: loading outside a frame ends the scene that owns the name at once.
    if (Scene* scene = active()) load(std::string(scene->name()));
}

Scene* SceneManager::active() { return state().active.get(); }
std::string SceneManager::activeName() { return state().active ? state().active->name() : std::string(); }

void SceneManager::quit() {
    if (Trace::enabled()) Trace::event("quit");
    state().quit = true;
}
bool SceneManager::quitRequested() { return state().quit; }

// The root is stored, since the whole tree travels together; asking twice for the same tree adds
// nothing.
void SceneManager::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    auto& kept = state().kept;
    if (std::find(kept.begin(), kept.end(), root) == kept.end()) kept.push_back(root);
}

int SceneManager::addFrameHook(std::function<void()> hook) {
    ManagerState& s = state();
    int id = s.nextHookId++;
    s.frameHooks[id] = std::move(hook);
    return id;
}

int SceneManager::addLoadHook(std::function<void(Scene&)> hook) {
    ManagerState& s = state();
    int id = s.nextHookId++;
    s.loadHooks[id] = std::move(hook);
    return id;
}

// Both kinds of hook draw ids from one counter, so an id matches at most one entry across the two
// maps.
void SceneManager::removeHook(int id) {
    state().frameHooks.erase(id);
    state().loadHooks.erase(id);
}

void SceneManager::runFrame(float unscaledDeltaTime) {
    ManagerState& s = state();
    Log::flushThreadLines();
    auto hooks = s.frameHooks;
    // inFrame is not set yet, so a load from a frame hook switches at once and the new scene runs
    // this frame.
    for (auto& [id, hook] : hooks) hook();
    if (s.active) {
        s.inFrame = true;
        if (s.framesPaused) {
            s.active->runPausedFrame(unscaledDeltaTime);
        } else {
            s.active->runFrame(unscaledDeltaTime);
        }
        s.inFrame = false;
        // Kept objects that were destroyed are no longer carried.
        auto& kept = s.kept;
        // Compares addresses without dereferencing them, as a kept object may already have been
        // freed.
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&](GameObject* o) {
                                      for (auto& owned : s.active->objects())
                                          if (owned.get() == o) return false;
                                      return true;
                                  }),
                   kept.end());
    }
    if (s.pending) {
        if (s.pending->framesLeft > 0) {
            --s.pending->framesLeft;
            s.pending->handle.setProgress(0.5f);
        } else {
            // The slot is emptied before the switch, so a background load requested while the new
            // scene is built is not lost.
            PendingLoad load = std::move(*s.pending);
            s.pending.reset();
            switchTo(load.name, load.handle);
        }
    }
}

void SceneManager::pauseFrames(bool paused) { state().framesPaused = paused; }

bool SceneManager::framesPaused() { return state().framesPaused; }

// Quitting components are gathered before the first call, so a handler that creates objects does
// not disturb the walk. The registry and hooks survive, unlike in resetAll.
void SceneManager::shutdown() {
    ManagerState& s = state();
    if (s.active) {
        // Components may still send their goodbyes; the objects are destroyed after all of them.
        std::vector<Component*> quitting;
        for (auto& object : s.active->objects())
            for (auto& component : object->components())
                if (component->isActiveAndEnabled()) quitting.push_back(component.get());
        for (Component* component : quitting) component->onApplicationQuit();
    }
    s.framesPaused = false;
    s.pending.reset();
    s.kept.clear();
    s.active.reset();
    s.quit = false;
}

// The scene ends first, while the registry and hooks still exist. nextHookId keeps counting, so an
// old id cannot remove a later hook.
void SceneManager::resetAll() {
    shutdown();
    ManagerState& s = state();
    s.registry.clear();
    s.firstScene.clear();
    s.frameHooks.clear();
    s.loadHooks.clear();
}

}  // namespace engine
