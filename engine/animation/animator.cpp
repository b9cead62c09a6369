/*
 * Plays a controller's state machine for one object: each step enters a pending state, takes at
 * most one transition, moves the clock on and fires the clip keys it passed. The controller is
 * shared and read-only, while the parameter values, current state and time live here. Keys run
 * game code that may restart this animator or swap its controller in the middle of a step. Each
 * restart or state entry therefore raises epoch_, and functions that fire keys return false or
 * stop once it has changed under them.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Frame times add up in floating point; a key or exit time this close counts as reached.
constexpr double kEpsilon = 1e-5;
// currentStateName() returns a reference, so the empty name needs an object that outlives the
// call.
const std::string kNoState;
}  // namespace

// values_ runs parallel to the controller's parameters: the same index means the same parameter.
// Swapping the controller drops all earlier values and starts from its initial ones.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    if (controller_)
        for (const auto& parameter : controller_->parameters()) values_.push_back(parameter.initial);
    restart();
}

// Only marks the entry state as pending; its keys fire in the next step(), not inside this call.
// Raising the epoch tells a step already under way that its state is out of date.
void Animator::restart() {
    state_ = controller_ ? controller_->entryState() : 0;
    time_ = 0;
    entryPending_ = true;
    ++epoch_;
}

void Animator::onCreate() { registerWithScene(); }

// Switching the animator on again clears its triggers and goes back to the entry state, but bools,
// floats and integers keep their values.
void Animator::onEnable() {
    if (controller_) {
        const auto& parameters = controller_->parameters();
        for (size_t i = 0; i < values_.size(); ++i)
            if (parameters[i].type == ParameterType::Trigger) values_[i].flag = false;
    }
    restart();
}

// An object carried into another scene keeps its animator; the new scene's system picks it up.
void Animator::onUpdate() {
    const auto* system = scene().findSystem<AnimationSystem>();
    if (!system || system->serial() != registeredWith_) registerWithScene();
}

void Animator::registerWithScene() {
    auto& system = scene().system<AnimationSystem>();
    system.add(*this);
    registeredWith_ = system.serial();
}

// --- parameters ---

ParameterValue* Animator::find(std::string_view name, ParameterType type) {
    return const_cast<ParameterValue*>(std::as_const(*this).find(name, type));
}

// Gives nullptr for an unknown name or a different type, so setters then do nothing and getters
// return false or 0. Calling setFloat on a Bool parameter, for example, changes nothing.
const ParameterValue* Animator::find(std::string_view name, ParameterType type) const {
    if (!controller_) return nullptr;
    int index = controller_->parameterIndex(name);
    // A parameter declared after setController has no value here.
    if (index < 0 || static_cast<size_t>(index) >= values_.size() ||
        controller_->parameters()[static_cast<size_t>(index)].type != type)
        return nullptr;
    return &values_[static_cast<size_t>(index)];
}

void Animator::setTrigger(std::string_view name) {
    if (Trace::enabled())
        Trace::event("trigger", {{"object", gameObject().name()}, {"trigger", std::string(name)}});
    if (auto* value = find(name, ParameterType::Trigger)) value->flag = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (auto* value = find(name, ParameterType::Trigger)) value->flag = false;
}

bool Animator::isTriggerSet(std::string_view name) const {
    const auto* value = find(name, ParameterType::Trigger);
    return value && value->flag;
}

void Animator::setBool(std::string_view name, bool value) {
    if (auto* v = find(name, ParameterType::Bool)) v->flag = value;
}
bool Animator::getBool(std::string_view name) const {
    const auto* v = find(name, ParameterType::Bool);
    return v && v->flag;
}

void Animator::setFloat(std::string_view name, float value) {
    if (auto* v = find(name, ParameterType::Float)) v->number = value;
}
float Animator::getFloat(std::string_view name) const {
    const auto* v = find(name, ParameterType::Float);
    return v ? v->number : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    if (auto* v = find(name, ParameterType::Int)) v->integer = value;
}
int Animator::getInteger(std::string_view name) const {
    const auto* v = find(name, ParameterType::Int);
    return v ? v->integer : 0;
}

// --- state ---

const std::string& Animator::currentStateName() const {
    if (!hasStates()) return kNoState;
    return controller_->state(state_).name;
}

float Animator::normalizedTime() const {
    if (!hasStates()) return 0.0f;
    float length = controller_->state(state_).clip->length();
    // time_ is not wrapped for loops, so 0.75 s into a 0.5 s clip gives 1.5. A clip of zero length
    // counts as finished at once.
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

void Animator::describe(nlohmann::json& probe) const { probe["state"] = currentStateName(); }

// --- the animation step ---

void Animator::step(float deltaTime) {
    if (!hasStates()) return;
    std::shared_ptr<const AnimatorController> keep = controller_;  // a key may swap the controller
    // Comes before the time check, so a step with zero delta still enters the pending state and
    // fires its opening keys.
    if (entryPending_ && !enter(state_)) return;
    if (deltaTime <= 0) return;
    if (const AnimatorTransition* transition = chooseTransition())
        if (!take(*transition)) return;

    // Looked up after the transition, since take() may have changed state_. A newly entered state
    // starts at 0 and gets this step's full time.
    const AnimatorState& state = controller_->state(state_);
    double rate = static_cast<double>(speed_) * state.speed;
    // At zero or negative speed the clip stands still, yet the transitions above are still taken.
    if (rate <= 0) return;
    double from = time_;
    time_ += deltaTime * rate;
    fireKeys(state, from, time_);
}

// Any-state transitions go before the state's own, and within each list the first match wins.
const AnimatorTransition* Animator::chooseTransition() const {
    for (const auto& transition : controller_->anyStateTransitions()) {
        // Without this, an any-state transition whose condition stays true would re-enter its own
        // state on every step and hold the clip at its start. One that consumes a trigger may
        // restart the state.
        if (transition.to == state_ && !transition.consumesTrigger) continue;
        if (conditionsMet(transition)) return &transition;
    }
    for (const auto& transition : controller_->state(state_).transitions)
        if (conditionsMet(transition)) return &transition;
    return nullptr;
}

bool Animator::conditionsMet(const AnimatorTransition& transition) const {
    // Because normalized time keeps growing in loops, an exit time of 0.9 holds from then on, not
    // just near the end of each pass.
    if (transition.hasExitTime && normalizedTime() + kEpsilon < transition.exitTime) return false;
    const auto& parameters = controller_->parameters();
    for (const auto& condition : transition.conditions) {
        // A condition whose parameter has no value here blocks its transition.
        if (condition.parameter < 0 || static_cast<size_t>(condition.parameter) >= values_.size()) return false;
        const ParameterValue& value = values_[static_cast<size_t>(condition.parameter)];
        float number = parameters[static_cast<size_t>(condition.parameter)].type == ParameterType::Int
                           ? static_cast<float>(value.integer)
                           : value.number;
        bool met = false;
        switch (condition.mode) {
            case ConditionMode::If: met = value.flag; break;
            case ConditionMode::IfNot: met = !value.flag; break;
            case ConditionMode::Greater: met = number > condition.threshold; break;
            case ConditionMode::Less: met = number < condition.threshold; break;
            // Equality uses the integer field and cuts the threshold to a whole number: 2.7
            // compares as 2.
            case ConditionMode::Equals: met = value.integer == static_cast<int>(condition.threshold); break;
            case ConditionMode::NotEqual: met = value.integer != static_cast<int>(condition.threshold); break;
        }
        if (!met) return false;
    }
    return true;
}

bool Animator::take(const AnimatorTransition& transition) {
    // Triggers are used up before entering, so one set again by an entry key survives for the next
    // step. Only triggers tested with If are cleared.
    for (const auto& condition : transition.conditions)
        if (condition.parameter >= 0 && static_cast<size_t>(condition.parameter) < values_.size() &&
            condition.mode == ConditionMode::If &&
            controller_->parameters()[static_cast<size_t>(condition.parameter)].type == ParameterType::Trigger)
            values_[static_cast<size_t>(condition.parameter)].flag = false;
    return enter(transition.to);
}

bool Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    entryPending_ = false;
    uint64_t epoch = ++epoch_;
    const AnimatorState& entered = controller_->state(state_);
    if (Trace::enabled())
        Trace::event("state", {{"object", gameObject().name()}, {"state", entered.name}});
    // Default actions run first, so the new clip's opening keys can override them.
    for (const auto& key : controller_->defaultActions())
        if (!apply(key)) return false;
    for (const auto& key : entered.clip->keys()) {
        // Keys within kEpsilon of the start fire here; fireKeys() begins just above that, so they
        // don't fire twice.
        if (key.time > kEpsilon) break;
        if (!apply(key)) return false;
    }
    return !interrupted(epoch);
}

void Animator::fireKeys(const AnimatorState& state, double from, double to) {
    const AnimationClip& clip = *state.clip;
    const auto& keys = clip.keys();
    if (keys.empty()) return;
    double length = clip.length();
    // The window excludes its lower edge and includes its upper one, both shifted by kEpsilon.
    // Successive steps therefore meet without a gap or a repeated key.
    double low = from + kEpsilon;
    if (!clip.loop() || length <= 0) {
        double high = std::min(to, length) + kEpsilon;
        for (const auto& key : keys) {
            if (key.time <= low) continue;
            if (key.time > high) break;
            if (!apply(key)) return;
        }
        return;
    }
    // Each pass of a looping clip fires its keys in order: the tail of one, then the head of the next.
    double high = to + kEpsilon;
    // With length 0.5 and a key at 0.25, a step from 0.4 to 0.8 covers passes 0 and 1: 0.25 is
    // already behind, and 0.25 + 0.5 = 0.75 fires.
    auto first = static_cast<int64_t>(std::floor(low / length));
    auto last = static_cast<int64_t>(std::floor(high / length));
    for (int64_t pass = first; pass <= last; ++pass) {
        double base = static_cast<double>(pass) * length;
        for (const auto& key : keys) {
            double at = base + key.time;
            if (at <= low) continue;
            if (at > high) break;
            if (!apply(key)) return;
        }
    }
}

// Returns false when the key itself changed the state, and the caller must then stop firing keys
// of the old one. A handler that isn't found is reported, but a child path that leads nowhere is
// passed over silently.
bool Animator::apply(const ClipKey& key) {
    uint64_t epoch = epoch_;
    if (key.isEvent()) {
        if (!gameObject().sendMessage(key.handler, key.argument))
            scene().reportMissingHandler(gameObject(), key.handler, "a clip event");
    } else if (GameObject* target = resolveChildPath(gameObject(), key.childPath)) {
        key.action(*target);
    }
    return !interrupted(epoch);
}

}  // namespace engine
