#pragma once
// The state machine an Animator plays: named parameters, states with their clips, the
// transitions between them and the entry state. Scene code builds one and hands it to many
// animators as shared, immutable data; each animator keeps its own parameter values and state.
//
//   auto c = std::make_shared<engine::AnimatorController>();
//   c->addState("Idle", engine::AnimationClip(1.0f, true));
//   c->addState("Attack", attackClip);
//   c->addTransition("Idle", "Attack").ifTrigger("Attack");
//   c->addTransition("Attack", "Idle").exitTime(1.0f);
//   animator.setController(c);

#include "engine/animation/animation_clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType { Trigger, Bool, Float, Int };

// A parameter's value; which member counts depends on the parameter's type.
struct ParameterValue {
    bool flag = false;  // trigger or bool
    int integer = 0;
    float number = 0;
};

struct AnimatorParameter {
    std::string name;
    ParameterType type;
    ParameterValue initial;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // -1: a condition on a misdeclared parameter, never met
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;          // normalised: 1 is the clip's end, 2 the end of a second pass
    bool consumesTrigger = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController;

// Adds conditions to a transition just made. A condition on a parameter not yet declared
// declares it (trigger, bool, float for greater/less, integer for equals).
class TransitionBuilder {
public:
    TransitionBuilder(AnimatorController* controller, int from, int index)
        : controller_(controller), from_(from), index_(index) {}

    TransitionBuilder& ifTrigger(std::string_view name);
    TransitionBuilder& ifTrue(std::string_view name);
    TransitionBuilder& ifFalse(std::string_view name);
    TransitionBuilder& ifGreater(std::string_view name, float threshold);  // float or integer
    TransitionBuilder& ifLess(std::string_view name, float threshold);     // float or integer
    TransitionBuilder& ifEquals(std::string_view name, int value);
    TransitionBuilder& ifNotEquals(std::string_view name, int value);
    // Waits until the state's normalised time reaches `normalised`.
    TransitionBuilder& exitTime(float normalised);

private:
    AnimatorTransition* transition() const;
    TransitionBuilder& add(std::string_view name, ParameterType type, ConditionMode mode, float threshold);

    AnimatorController* controller_;
    int from_;   // kAnyState for any-state transitions
    int index_;  // -1: the transition could not be made
};

class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    // --- parameters ---
    void addTrigger(std::string name);
    void addBool(std::string name, bool initial = false);
    void addFloat(std::string name, float initial = 0);
    void addInteger(std::string name, int initial = 0);
    int parameterIndex(std::string_view name) const;  // -1 when unknown
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    // --- states ---
    // The first state added is the entry state unless setEntryState says otherwise.
    int addState(std::string name, AnimationClip clip, float speed = 1);
    int addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    int stateIndex(std::string_view name) const;  // -1 when unknown
    const AnimatorState& state(int index) const { return states_[static_cast<size_t>(index)]; }
    int stateCount() const { return static_cast<int>(states_.size()); }
    void setEntryState(std::string_view name);
    int entryState() const { return entry_; }

    // --- transitions, checked any-state first, then the current state's, in the order added ---
    // An unknown state name is logged and gives a builder that does nothing.
    TransitionBuilder addTransition(std::string_view from, std::string_view to);
    // Fires from every state. Into the state already playing only when it consumes a trigger
    // (a second hit restarts the hurt clip; a held bool does not restart it every frame).
    TransitionBuilder addAnyStateTransition(std::string_view to);
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }

    // --- defaults ---
    // Runs whenever any state is entered, before that state's keys at time 0, so what a state
    // does not key returns to its default (the hit area of an interrupted strike goes off).
    void addDefaultAction(std::string childPath, KeyAction action);
    const std::vector<ClipKey>& defaultActions() const { return defaults_; }

private:
    friend class TransitionBuilder;
    // Index of the named parameter, declared with `type` when missing; -1 on a type clash.
    int declare(std::string_view name, ParameterType type, ParameterValue initial = {});
    int declareComparable(std::string_view name);

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    std::vector<ClipKey> defaults_;
    int entry_ = 0;
};

}  // namespace engine
