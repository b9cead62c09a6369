#pragma once
// The one design the three bosses share. A boss is a fresh copy of its template (or, in the
// two-player level, a pooled one switched on once); it chases the hero along x, turns toward it,
// and every frame picks among its attacks by the distance to the hero and by its sight area.
// Every state change goes through one request (UpdateAnimator), which an action's routine
// refuses while it holds the lock; follow-up routines ask for the walk again later. Hits count
// toward a hurt reaction, the boss laughs over a dead hero, and a little over 5 s after its
// health has run out it shows its death effect and destroys itself.
//
// A boss class derives from it with its table of values (BossValues) and its table of animation
// events, and keeps its own name, StateBehaviour enumeration, sound clips, ready-for-attack
// property and the handler names its clips call.

#include "actors/bosses/boss_values.h"
#include "actors/level/brumstat.h"
#include "engine/core/engine.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BossModel : public engine::Component {
public:
    // --- set by the scene ---
    BossStat Bohealthstat;
    engine::Handle<engine::GameObject> deadposfx;  // the death effect shows here

    // --- shared state ---
    bool isBusy = false;  // the action lock
    float actionTime = 1.8f;
    float colliderAttackTime = 1.5f;
    float speed = 0;
    float heroDx = 0;  // hero x - own x, as the last chase step found it
    engine::Vec3 chaseTarget;
    float deathTimer = 0;
    int hitCount = 0;
    bool isChasing = false;
    bool smokePending = false;
    bool isDead = false;
    bool facingRight = false;  // authored facing -x
    // Nothing in the game sets it; Boss C's sight area arms the collider attack only while it is false.
    bool bossdamagesbool = false;

    // --- looked up at enable ---
    engine::Handle<engine::BoxCollider> hitBox;
    engine::Handle<engine::Rigidbody> body;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::GameObject> hero;  // the object tagged "Player"

    // The ready-for-attack flag under the model's name; each class also offers it under its own.
    bool readyForAttack() const { return readyForAttack_; }
    void setReadyForAttack(bool ready) { readyForAttack_ = ready; }

    // The state request: a name of the class's request table, refused or carried out at once.
    void UpdateAnimator(std::string_view name);

    // The StateBehaviour value and its member's name.
    virtual int stateValue() const = 0;
    const char* stateName() const;

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void BossDeathCheck();
    void Flip();
    void BossAttackCheck();
    void BossMovement();
    void PlaySpawnSmoke();
    void BossHurtCheck();
    void BossLaughCheck();

    // Health lost to the hero's blows.
    static constexpr float kPlainHitDamage = 3;     // "playerhits"
    static constexpr float kStoneDamage = 0.2f;     // "bullet"
    static constexpr float kStrongHitDamage = 4;    // "playerhitspro"
    static constexpr int kHitsBeforeHurt = 8;
    static constexpr float kSecondsDeadBeforeFx = 5;
    static constexpr float kDeathFxWait = 0.3f;
    static constexpr float kRecoverWait = 0.5f;

protected:
    explicit BossModel(const BossValues& values) : values_(values) {}

    virtual void setStateValue(int value) = 0;
    // Where the rock-hit effect shows; none for a boss without rock hits.
    virtual engine::GameObject* rockHitMarker() const { return nullptr; }

    // Defines a handler for every name in the table; each runs the cues of its value.
    template <class Boss>
    void defineEvents(std::span<const BossEvent<Boss>> events);

    // Cues the event tables share.
    void showRockHit();               // starts RockHitRoutine
    void vibrateWhileSoundIsOn() const;  // the heavy blows' shake
    void playSound(const std::string& clip) const;

private:
    const BossRequest* findRequest(std::string_view name) const;
    bool refused(const BossRequest& request) const;
    bool ruleHolds(const BossRule& rule) const;
    bool inStates(BossStates states) const;
    void setTrigger(const char* trigger);
    void resetTrigger(const char* trigger);
    void setWalkFloat(float value);
    void loseHealth(float amount);

    engine::Routine ActionRoutine(const BossRequest& action);
    engine::Routine DeadRoutine();
    engine::Routine ResumeWalkRoutine();
    engine::Routine RecoverRoutine();
    engine::Routine DeathFxRoutine();
    engine::Routine RockHitRoutine();

    const BossValues& values_;
    bool readyForAttack_ = false;
};

template <class Boss>
void BossModel::defineEvents(std::span<const BossEvent<Boss>> events) {
    for (const BossEvent<Boss>& event : events) {
        if (hasHandler(event.handler)) continue;
        std::string handler = event.handler;
        defineHandler(handler, [this, events, handler](int value) {
            Boss& self = static_cast<Boss&>(*this);
            for (const BossEvent<Boss>& row : events) {
                if (row.value != value || handler != row.handler) continue;
                for (const BossCue<Boss>& cue : row.cues) {
                    if (cue.clip) playSound(self.*cue.clip);
                    else if (cue.call) (self.*cue.call)();
                }
            }
        });
    }
}

}  // namespace game
