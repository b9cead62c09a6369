/*
 * Builds the tables an animator plays from: parameters, states with their own transitions,
 * any-state transitions and default actions. Names are turned into indices as the tables are
 * built, so a state must be added before a transition or the entry state names it. Parameters can
 * come later, because a condition declares the one it names. A bad name or a type clash is logged
 * and building goes on, leaving a builder that does nothing or a condition that is never met.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/log.h"

namespace engine {

namespace {
const char* typeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger: return "trigger";
        case ParameterType::Bool: return "bool";
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "integer";
    }
    return "?";
}
}  // namespace

// --- parameters ---

int AnimatorController::declare(std::string_view name, ParameterType type, ParameterValue initial) {
    // A name that exists with the same type gives its old index and `initial` is ignored. The
    // first declaration fixes the type; a later one of another type is logged and changes nothing.
    int index = parameterIndex(name);
    if (index < 0) {
        parameters_.push_back({std::string(name), type, initial});
        return static_cast<int>(parameters_.size()) - 1;
    }
    if (parameters_[static_cast<size_t>(index)].type != type) {
        Log::error("animator parameter '" + std::string(name) + "' is a " +
                   typeName(parameters_[static_cast<size_t>(index)].type) + ", not a " + typeName(type));
        return -1;
    }
    return index;
}

int AnimatorController::declareComparable(std::string_view name) {
    int index = parameterIndex(name);
    // An integer is accepted as it is, so greater and less work on both number types. A missing
    // name becomes a float, so an integer parameter has to be added before the first ifGreater or
    // ifLess on it; a trigger or bool of that name gives -1.
    if (index >= 0 && parameters_[static_cast<size_t>(index)].type == ParameterType::Int) return index;
    return declare(name, ParameterType::Float);
}

void AnimatorController::addTrigger(std::string name) { declare(name, ParameterType::Trigger); }

void AnimatorController::addBool(std::string name, bool initial) {
    int index = declare(name, ParameterType::Bool);
    // Written here and not passed to declare, so a parameter that a condition declared earlier
    // still gets its initial value. On a type clash the existing parameter keeps its own.
    if (index >= 0) parameters_[static_cast<size_t>(index)].initial.flag = initial;
}

void AnimatorController::addFloat(std::string name, float initial) {
    int index = declare(name, ParameterType::Float);
    if (index >= 0) parameters_[static_cast<size_t>(index)].initial.number = initial;
}

void AnimatorController::addInteger(std::string name, int initial) {
    int index = declare(name, ParameterType::Int);
    if (index >= 0) parameters_[static_cast<size_t>(index)].initial.integer = initial;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// --- states ---

int AnimatorController::addState(std::string name, AnimationClip clip, float speed) {
    return addState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

int AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    // A null clip becomes an empty one, so a state made here always has a clip to read.
    if (!clip) clip = std::make_shared<const AnimationClip>();
    // The check reads `name` before it is moved from below. A second state of the same name is
    // still appended and its index returned, but lookups by name find the first.
    if (stateIndex(name) >= 0) Log::warning("animator state '" + name + "' is defined twice; the first one is used");
    states_.push_back({std::move(name), std::move(clip), speed, {}});
    return static_cast<int>(states_.size()) - 1;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::setEntryState(std::string_view name) {
    int index = stateIndex(name);
    if (index < 0) {
        Log::error("animator entry state '" + std::string(name) + "' is not a state");
        return;
    }
    entry_ = index;
}

// --- transitions ---

TransitionBuilder AnimatorController::addTransition(std::string_view from, std::string_view to) {
    int source = stateIndex(from);
    int target = stateIndex(to);
    if (source < 0 || target < 0) {
        Log::error("animator transition " + std::string(from) + " -> " + std::string(to) + " names an unknown state");
        // With index -1 the builder returns before it looks at `source`, which matters because an
        // unknown source is also -1, the value of kAnyState.
        return {this, source, -1};
    }
    auto& list = states_[static_cast<size_t>(source)].transitions;
    // Starts with no conditions, no exit time (1 if one is switched on) and no trigger to consume;
    // the builder fills in the rest.
    list.push_back({target, {}, false, 1, false});
    return {this, source, static_cast<int>(list.size()) - 1};
}

TransitionBuilder AnimatorController::addAnyStateTransition(std::string_view to) {
    int target = stateIndex(to);
    if (target < 0) {
        Log::error("animator transition from any state -> " + std::string(to) + " names an unknown state");
        return {this, kAnyState, -1};
    }
    anyState_.push_back({target, {}, false, 1, false});
    return {this, kAnyState, static_cast<int>(anyState_.size()) - 1};
}

void AnimatorController::addDefaultAction(std::string childPath, KeyAction action) {
    // Empty actions are dropped, so each stored default can be called.
    if (!action) return;
    ClipKey key;
    key.childPath = std::move(childPath);
    key.action = std::move(action);
    defaults_.push_back(std::move(key));
}

// --- transition builder ---

AnimatorTransition* TransitionBuilder::transition() const {
    // Looked up again on each call, since adding states or transitions can move the vectors'
    // contents. The builder therefore keeps indices, and the pointer returned here must not be
    // held across such an addition.
    if (index_ < 0) return nullptr;
    auto& list = from_ == AnimatorController::kAnyState
                     ? controller_->anyState_
                     : controller_->states_[static_cast<size_t>(from_)].transitions;
    return &list[static_cast<size_t>(index_)];
}

TransitionBuilder& TransitionBuilder::add(std::string_view name, ParameterType type, ConditionMode mode,
                                          float threshold) {
    AnimatorTransition* t = transition();
    if (!t) return *this;
    // Float stands for either number type here. Declaring only grows the parameter list, so `t`
    // stays valid.
    int parameter = type == ParameterType::Float ? controller_->declareComparable(name) : controller_->declare(name, type);
    // Added even when the parameter is -1: the transition then never fires, where leaving the
    // condition out would let it fire too easily.
    t->conditions.push_back({parameter, mode, threshold});
    // One trigger condition is enough to set this, whatever else is tested; it also lets an
    // any-state transition restart the state already playing.
    if (type == ParameterType::Trigger) t->consumesTrigger = true;
    return *this;
}

TransitionBuilder& TransitionBuilder::ifTrigger(std::string_view name) {
    return add(name, ParameterType::Trigger, ConditionMode::If, 0);
}
TransitionBuilder& TransitionBuilder::ifTrue(std::string_view name) {
    return add(name, ParameterType::Bool, ConditionMode::If, 0);
}
TransitionBuilder& TransitionBuilder::ifFalse(std::string_view name) {
    return add(name, ParameterType::Bool, ConditionMode::IfNot, 0);
}
TransitionBuilder& TransitionBuilder::ifGreater(std::string_view name, float threshold) {
    return add(name, ParameterType::Float, ConditionMode::Greater, threshold);
}
TransitionBuilder& TransitionBuilder::ifLess(std::string_view name, float threshold) {
    return add(name, ParameterType::Float, ConditionMode::Less, threshold);
}
TransitionBuilder& TransitionBuilder::ifEquals(std::string_view name, int value) {
    // The value is kept as a float, which holds whole numbers exactly up to 16777216.
    return add(name, ParameterType::Int, ConditionMode::Equals, static_cast<float>(value));
}
TransitionBuilder& TransitionBuilder::ifNotEquals(std::string_view name, int value) {
    return add(name, ParameterType::Int, ConditionMode::NotEqual, static_cast<float>(value));
}

TransitionBuilder& TransitionBuilder::exitTime(float normalised) {
    if (AnimatorTransition* t = transition()) {
        // Joins the other conditions and does not replace them. With 0.5 on a two-second clip the
        // wait ends one second into the clip; a second call overwrites the first.
        t->hasExitTime = true;
        t->exitTime = normalised;
    }
    return *this;
}

}  // namespace engine
