#pragma once
// A behaviour attached to a game object. The engine calls the entry points below;
// a component overrides the ones it needs.

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Scene;
class Transform;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    // A disabled component gets no steps or contacts; its object stays as it is.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // --- entry points ---
    virtual void onCreate() {}       // once, after the scene data has been set
    virtual void onEnable() {}       // on every activation
    virtual void onStart() {}        // once, before the first frame step
    virtual void onUpdate() {}       // every frame
    virtual void onPhysicsStep() {}  // every fixed step of 0.02 s of game time
    virtual void onLateUpdate() {}   // every frame, after animation
    virtual void onTriggerBegin(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerEnd(Collider& /*other*/) {}
    virtual void onBecameInvisible() {}  // no camera sees this object's renderer any more
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // When the application quits (a headless run's end too), before any object is destroyed.
    virtual void onApplicationQuit() {}

    // Adds what this component knows to a probe of its object (body velocity, animator state...).
    virtual void describe(nlohmann::json& /*probe*/) const {}

    // --- named handlers, called by buttons and animation events ---
    void defineHandler(std::string name, std::function<void()> handler);
    void defineHandler(std::string name, std::function<void(int)> handler);
    // Calls the handler of that name if this component has one. An integer handler called
    // without an argument gets 0; a plain handler ignores the argument.
    bool invokeHandler(std::string_view name, std::optional<int> argument = std::nullopt);
    bool hasHandler(std::string_view name) const;

    // --- routines ---
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls `call` every `interval` seconds of game time, first after `interval`;
    // paused while the object is inactive. Cancelled by cancelRepeating or destroy.
    void repeat(std::string name, float interval, std::function<void()> call);
    void cancelRepeating(const std::string& name);

    // Frame order of this class (lower first); the scene builder can override it per class.
    virtual int defaultUpdateOrder() const { return 0; }

private:
    friend class GameObject;
    friend class Scene;

    struct NamedHandler {
        std::string name;
        std::function<void()> plain;
        std::function<void(int)> withInt;
    };

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    uint64_t sequence_ = 0;      // creation order across the scene
    std::vector<NamedHandler> handlers_;
};

}  // namespace engine
