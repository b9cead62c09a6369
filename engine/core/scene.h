#pragma once
// A scene: its objects in creation order, the frame loop over their components,
// queries by name, tag and class, routines, repeating calls, and the systems
// (physics, animation, rendering) that hook into the frame.

#include "engine/core/game_object.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;

// A per-scene service that takes part in the frame. Made on first use by Scene::system<S>().
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    virtual void fixedStep(float /*step*/) {}   // after the components' physics steps
    virtual void animate(float /*deltaTime*/) {}  // after routines
    virtual void endOfFrame() {}                 // after late steps and destroys: drawing, visibility
    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // Makes an object. Inside a scene or template builder its lifecycle waits until the
    // builder is done; at run time it starts at once.
    GameObject& create(std::string name, GameObject* parent = nullptr);

    // Runs a template's builder and places the copy. Its enable step runs at once.
    // Returns nullptr for a name no template has.
    GameObject* instantiate(std::string_view templateName, Vec3 position,
                            std::optional<float> rotation = std::nullopt);
    // A copy where its template puts it.
    GameObject* instantiate(std::string_view templateName);

    // --- queries ---
    GameObject* find(std::string_view name) const;            // first active object of that name
    GameObject* findIncludingInactive(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;      // first active object with the tag
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    int countActiveWithTag(const std::string& tag) const;     // O(1)
    template <class T>
    T* findFirst() const {  // first active, enabled component of the class, in scene order
        for (auto& object : objects_) {
            if (!object->activeInHierarchy()) continue;
            for (auto& c : object->components())
                if (c->enabled())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& object : objects_) {
            if (!includeInactive && !object->activeInHierarchy()) continue;
            for (auto& c : object->components())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- systems ---
    template <class S>
    S& system() {
        auto key = std::type_index(typeid(S));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<S>(*this));
        systemIndex_[key] = systems_.size() - 1;
        return static_cast<S&>(*systems_.back());
    }
    template <class S>
    S* findSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
    }

    // A clip event or a button named a handler that its object or target does not have: the
    // first time for each name in this scene, a warning in the log and a "missing-handler" event
    // in the trace, so a misspelt name shows at once.
    void reportMissingHandler(const GameObject& object, std::string_view handler, std::string_view caller);

    // --- frame order of classes (lower first; ties in creation order) ---
    template <class T>
    void setUpdateOrder(int order) {
        classOrder_[std::type_index(typeid(T))] = order;
        orderDirty_ = true;
    }

    // One frame: physics steps, frame steps, routines, animation, late steps, destroys, drawing.
    void runFrame(float unscaledDeltaTime);
    // A frame in which the scene stands still: the frame count and the unscaled clock go on,
    // game time does not, nothing steps, and the scene is drawn as it is.
    void runPausedFrame(float unscaledDeltaTime);

    // --- used by the engine ---
    void beginBuild() { ++buildDepth_; }
    void endBuild();  // awakens the objects made since the outermost beginBuild
    bool building() const { return buildDepth_ > 0; }
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& owner);
    void addRepeating(Component& owner, std::string name, float interval, std::function<void()> call);
    void cancelRepeating(const Component& owner, const std::string& name);
    void componentAttached(Component& component);
    void tagCountChanged(const std::string& tag, int delta);
    void requestDestroy(GameObject& object);
    void flushDestroys();
    void destroyAll();  // the scene ends: disable and destroy every object
    std::unique_ptr<GameObject> release(GameObject& object);  // for objects kept across loads
    void adopt(std::unique_ptr<GameObject> object);
    size_t routineCount() const;

private:
    struct RoutineEntry {
        Routine::Handle handle;
        Component* owner;
        std::weak_ptr<void> ownerLife;
        uint64_t id;
        bool running = false;
        bool stopRequested = false;
        bool dead = false;
    };
    struct RepeatingCall {
        Component* owner;
        std::weak_ptr<void> ownerLife;
        std::string name;
        float interval;
        float elapsed = 0;
        std::function<void()> call;
        bool cancelled = false;
    };

    void awaken(GameObject& object);
    GameObject* makeCopy(std::string_view templateName, const Vec3* position, std::optional<float> rotation);
    void startPending();
    void physicsPhase();
    void updatePhase();
    void routinePhase();
    void repeatingPhase();
    void latePhase();
    const std::vector<Component*>& orderedComponents();
    void resumeRoutine(size_t index);
    void compactRoutines();

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingAwake_;
    int buildDepth_ = 0;
    uint64_t nextSequence_ = 1;

    std::vector<Component*> ordered_;
    bool orderDirty_ = true;
    std::unordered_map<std::type_index, int> classOrder_;

    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 1;
    int routinePhaseDepth_ = 0;
    std::vector<RepeatingCall> repeating_;

    std::unordered_map<std::string, int> activeTagCounts_;
    std::set<std::string, std::less<>> missingHandlers_;
    std::vector<GameObject*> destroyQueue_;
    bool destroyingAll_ = false;

    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;
};

}  // namespace engine
