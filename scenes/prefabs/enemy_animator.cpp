/*
 * Builds an enemy's state machine in two stages. The constructor makes the parameters and shared
 * states, the add calls put in the class's own states and note their names, and link() turns those
 * notes into transitions. Actions therefore have to be added before link(): a state added
 * afterwards gets no way into death, hurt, throw or grab. deathClip() stands apart and only
 * prepares a clip for the constructor.
 */
#include "scenes/prefabs/enemy_animator.h"

#include "scenes/prefabs/enemy_parts.h"

namespace scenes::prefabs {
namespace {
constexpr float kIdleSeconds = 1.0f;
constexpr float kRunSeconds = 0.6f;
constexpr float kThrowSeconds = 0.5f;
constexpr float kGrabbedSeconds = 0.5f;
}  // namespace

// The values table is kept by reference and read again in link(), so it must outlive this object;
// the static tables of the enemy classes do.
EnemyAnimator::EnemyAnimator(const char* smokeChild, const game::EnemyValues& values, const char* standingLook,
                             const ClipStart& start, engine::AnimationClip hurt, engine::AnimationClip dead)
    : values_(values), c_(std::make_shared<engine::AnimatorController>()) {
    engine::AnimatorController& c = *c_;
    for (const char* trigger : {"smoke", values.hurtTrigger, values.throwTrigger, values.deathTrigger})
        c.addTrigger(trigger);
    c.addBool(values.grabbedBool);
    c.addFloat(values.runFloat);
    c.addState("Idle", start(kIdleSeconds, true));
    c.addState("Run", start(kRunSeconds, true));
    // A moment's state that sets the smoke going; the smoke puffs and goes out by itself.
    engine::AnimationClip smoke = start(0, false);
    smoke.addAction(0, smokeChild, engine::activeKey(true));
    c.addState("Smoke", smoke);
    c.addState("Hurt", std::move(hurt));
    c.addState("Throw", start(kThrowSeconds, false));
    c.addState("Grabbed", start(kGrabbedSeconds, true));
    c.addState("Dead", std::move(dead));
    c.addDefaultAction("", lookKey(standingLook));
}

void EnemyAnimator::addAction(std::string name, engine::AnimationClip clip) {
    // The state takes a copy of the name first, because the move on the next line empties it.
    c_->addState(name, std::move(clip));
    actions_.push_back(std::move(name));
}

void EnemyAnimator::addHeldAction(std::string name, engine::AnimationClip clip, const char* flag) {
    // The flag is kept as a bare pointer until link() reads it, so it should be a literal or
    // otherwise live that long.
    held_.emplace_back(name, flag);
    addAction(std::move(name), std::move(clip));
}

std::shared_ptr<engine::AnimatorController> EnemyAnimator::link() {
    engine::AnimatorController& c = *c_;
    std::vector<std::string> alive = {"Idle", "Run", "Smoke", "Hurt", "Throw", "Grabbed"};
    alive.insert(alive.end(), actions_.begin(), actions_.end());
    // The death trigger fires every frame while the enemy is dead, so nothing leads into Dead twice.
    for (const std::string& from : alive) c.addTransition(from, "Dead").ifTrigger(values_.deathTrigger);
    // Smoke and Throw are left out, so a hit does not cut them short. Hurt is in the list and
    // leads to itself, so a second blow during it is answered too.
    std::vector<std::string> hittable = {"Idle", "Run", "Hurt", "Grabbed"};
    hittable.insert(hittable.end(), actions_.begin(), actions_.end());
    for (const std::string& from : hittable) {
        c.addTransition(from, "Throw").ifTrigger(values_.throwTrigger);
        c.addTransition(from, "Hurt").ifTrigger(values_.hurtTrigger);
    }
    // Hurt has no direct way into Grabbed: it goes back to Idle first, and the bool, if still on,
    // takes the enemy from there.
    std::vector<std::string> holdable = {"Idle", "Run"};
    holdable.insert(holdable.end(), actions_.begin(), actions_.end());
    for (const std::string& from : holdable) c.addTransition(from, "Grabbed").ifTrue(values_.grabbedBool);
    c.addTransition("Grabbed", "Idle").ifFalse(values_.grabbedBool);
    for (const char* from : {"Idle", "Run"}) c.addTransition(from, "Smoke").ifTrigger("smoke");
    c.addTransition("Idle", "Run").ifGreater(values_.runFloat, 0.5f);
    c.addTransition("Run", "Idle").ifLess(values_.runFloat, 0.5f);
    // Actions are not in this list, so a plain one stays in its state until the class adds a way
    // out; held ones get theirs below.
    for (const char* from : {"Smoke", "Hurt", "Throw"}) c.addTransition(from, "Idle").exitTime(1.0f);
    for (const auto& [action, flag] : held_) {
        for (const char* from : {"Idle", "Run"}) c.addTransition(from, action).ifTrue(flag);
        c.addTransition(action, "Idle").ifFalse(flag);
    }
    return c_;
}

// Works on its own copy of the start clip. Look and hit box change at the same moment, so the body
// is never drawn lying while it still collides standing.
engine::AnimationClip deathClip(engine::AnimationClip start, const char* soundHandler, const char* lyingLook,
                                const game::EnemyValues& values) {
    constexpr float kFallsAt = 0.2f;
    const BoxShape lying = lyingHitBox(values);
    start.addEvent(0, soundHandler)
        .addAction(kFallsAt, "", lookKey(lyingLook))
        .addAction(kFallsAt, "", engine::boxColliderKey(lying.offset, lying.size));
    return start;
}

}  // namespace scenes::prefabs
