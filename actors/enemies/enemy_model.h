#pragma once
// The model every pooled enemy class follows: the fields they share and the steps they run
// (enable reset, spawn smoke, chase, facing, grab carry, boss-kick push, death and the return to
// the pool, contact effects). A class derives from it with its own table of values and keeps
// its own frame order, contact handlers, flags and animation-event handlers. The chase, the
// turn, the tint and the pooled effect are the fight steps the bosses take too (fight_steps.h).

#include "actors/enemies/enemy_values.h"
#include "actors/enemies/fight_steps.h"
#include "engine/core/engine.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Animator;
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ScoreManager;

class EnemyModel : public engine::Component {
public:
    // --- looked up at every enable ---
    engine::Handle<engine::Rigidbody> body;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::BoxCollider> hitBox;
    engine::Handle<engine::GameObject> hero;  // the object tagged "Player"
    engine::Handle<engine::GameObject> bossAObject, bossBObject, bossCObject;

    // --- shared state ---
    float health = 0;
    float speed = 0;        // whole units per second, drawn at enable
    float attackRange = 0;  // drawn at enable
    float heroDx = 0;       // hero x - own x, refreshed by every chase step
    engine::Vec3 chaseTarget;
    bool facingRight = false;  // authored facing -x
    bool isChasing = false;
    bool bossKicked = false;
    float kickTimer = 0;
    bool isDead = false;
    float deathTimer = 0;
    bool smokePending = false;

    void describe(nlohmann::json& probe) const override;

protected:
    explicit EnemyModel(const EnemyValues& values) : values_(values) {}

    // Enable: the own components, the hero and the bosses looked up; speed, range, health (the
    // lower one on a level that weakens the foes) and the spawn smoke set anew. Facing, kick
    // state, tint and gravity are left as they were.
    void resetOnEnable();

    // --- the shared frame steps ---
    void PlaySpawnSmoke();
    // Refreshes heroDx and chaseTarget, moves toward the hero along x when `move`, and shows the
    // run (the run float) when `run`. Without a hero it only stops the run.
    void chaseHero(bool run, bool move);
    // The chase's parts: heroDx and chaseTarget refreshed (false, and nothing changed, without a
    // hero); a step toward chaseTarget of at most speed times the frame time; the run float.
    bool aimAtHero();
    void stepTowardTarget();
    void setRun(bool running);
    void Flip();
    // The hero is within this class's attack range (never, without a hero).
    bool heroWithinAttackRange() const;
    // Carries a grabbed enemy beside the hero and drops it when the grab area closes.
    // Returns whether the enemy was carried this frame.
    bool CarryWhileGrabbed(bool& grabbed);
    // The hero's grab area is closed (a held enemy drops).
    static bool grabAreaClosed();
    // Throws a kicked enemy along its facing while a boss is about; the kick wears off with its
    // free-running timer. Returns whether the enemy was pushed this frame.
    bool BossKickPush(bool fireThrowTrigger);

    // --- death and the return to the pool ---
    // Sets isDead once health has reached this class's threshold.
    void checkDeath();
    // The death step: checkDeath, then while dead the death trigger, the heavy fall and the
    // death timer. True once the death effect is due.
    bool deathStep();
    // Adds the frame time while dead; true once the delay has passed (the timer starts again).
    bool deathDelayOver();
    // Shows the pooled death effect here, waits, and gives the enemy back when `thenReturn`.
    engine::Routine DeathFxRoutine(bool thenReturn);
    // Blinks the sprite out twice, 0.1 s a half, then gives the enemy back.
    engine::Routine blinkThenReturn();
    // Gives the enemy back: living hit box, inactive, smoke pending, alive again.
    virtual void ReturnToPool();
    void RestoreHitBox();

    // --- pieces of the contact handlers ---
    // Health lost to the blows that cost every enemy the same.
    static constexpr float kStrongHitDamage = 3;  // "playerhitspro"
    static constexpr float kStoneDamage = 1;      // "bullet"
    static constexpr float kExplosionDamage = 8;  // "explosion"
    void loseHealth(float amount) { health -= amount; }
    static void givePoints(void (ScoreManager::*award)());
    void knockBack(engine::Vec2 push);  // away from the facing, by velocity or impulse
    void release(bool& grabbed);  // the grabbed flag and bool cleared
    void darken(bool dark);
    void playSound(const std::string& clip, float volume = 1.0f) const;
    // Plays the hurt clip, sped up for a while when the second hero threw the stone.
    engine::Routine BulletHitRoutine();
    // The contacts that begin as every Muzzi takes them (the Muzzi alive): the hero's strikes
    // and stones, each playing `hitSound` (a stone at this class's volume), and a held Muzzi
    // dropped by a strike; the explosion; a grab that begins ("Cograb" grabs only while it
    // lasts); a boss's kick; the darkening zone.
    void muzziTouchBegins(const std::string& tag, bool& grabbed, const std::string& hitSound);
    static bool isGrabArea(const std::string& tag) { return tag == "grab" || tag == "Cograb"; }
    // The darkening zone or a boss's kick left: the plain tint again, the kick over.
    void darkOrKickEnds(const std::string& tag);

    void setTrigger(const char* trigger);
    void resetTrigger(const char* trigger);
    void setAnimBool(const char* name, bool value);
    float frameTime() const;

private:
    const EnemyValues& values_;
};

}  // namespace game
