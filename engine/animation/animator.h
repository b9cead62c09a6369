#pragma once
// Plays an AnimatorController on its object: keeps the parameter values and the current
// state, fires transitions, clip events and keyed actions. Advanced once a frame, in scaled
// time after the routines, by the scene's AnimationSystem.
//
// Parameters: a trigger stays set until a transition consumes it or resetTrigger clears it.
// Setting a parameter the controller does not have (or of another type) does nothing, and
// reading one gives false or 0.
//
// On every activation the animator returns to the entry state and clears its triggers;
// bools, floats and integers keep their values. The entry state's time-0 keys apply in the
// next animation step. With no time passing (time scale 0) nothing advances and no
// transition fires; triggers wait.

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator final : public Component {
public:
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // --- parameters ---
    // Trace (when on): {"ev":"trigger","object":...,"trigger":...} for every call, known or not,
    // so a run shows what the game asked for.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    // Whether a trigger is set and not yet consumed or reset.
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // Playback rate of the whole animator, multiplied with the state's own speed.
    // Zero or less holds the clip.
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }

    // --- state ---
    // Empty without a controller.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const { return hasStates() && currentStateName() == name; }
    // Time in the current state over its clip's length (keeps growing past 1 on a clip that ends).
    float normalizedTime() const;

    void describe(nlohmann::json& probe) const override;

    // One animation step: enters a pending state, checks transitions (one at most), then
    // advances the clip by `deltaTime` times the speeds, firing the keys passed on the way.
    void step(float deltaTime);

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    bool hasStates() const { return controller_ && controller_->stateCount() > 0; }
    ParameterValue* find(std::string_view name, ParameterType type);
    const ParameterValue* find(std::string_view name, ParameterType type) const;
    void restart();
    bool conditionsMet(const AnimatorTransition& transition) const;
    const AnimatorTransition* chooseTransition() const;
    // take, enter and apply return false when a key changed the animator under them
    // (another state or controller, switched off): the rest of the step is dropped.
    bool take(const AnimatorTransition& transition);
    bool enter(int state);
    // Fires the keys whose time falls in (from, to] of the current state, loop passes in order.
    void fireKeys(const AnimatorState& state, double from, double to);
    bool apply(const ClipKey& key);
    bool interrupted(uint64_t epoch) const { return epoch != epoch_ || !isActiveAndEnabled(); }
    void registerWithScene();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    int state_ = 0;
    double time_ = 0;          // seconds in the current state, not wrapped
    bool entryPending_ = true;  // the current state's entry keys have yet to apply
    float speed_ = 1;
    uint64_t epoch_ = 0;       // grows whenever the state or the controller changes
    uint64_t registeredWith_ = 0;  // serial of the AnimationSystem that steps this animator
};

}  // namespace engine
