/*
 * Runs the dog's frame: kick push and death check first, then, only while dog and hero live,
 * smoke, chase, turn and bite decision. Blows cost health and raise isHurt, the bite events raise
 * isAttacking, and DogMovement lets the dog move only when both are down. The bite decision
 * follows the chase because it measures with the heroDx refreshed there.
 */
#include "actors/enemies/dog.h"

#include "actors/level/score_manager.h"
#include "engine/physics/collider.h"

#include <nlohmann/json.hpp>

namespace game {

// With 8 health and death at zero, four plain strikes of 2, three strong ones of 3 or a single
// explosion of 8 kill a dog.
const EnemyValues dog::kValues = {
    .startHealth = 8,
    .diesAtZero = true,
    .deathDelay = 3,
    .deathEffectTag = "EFdogdeath",
    .speedMin = 5,
    .speedMax = 7,
    .attackRangeMin = 1.4f,
    .attackRangeMax = 1.7f,
    .attackRangeInclusive = false,
    .carryOffset = 0,  // a dog cannot be grabbed
    .carryOnlyFacingHero = true,
    .grabbedBool = "",
    .runFloat = "dogRun",
    .hurtTrigger = "dogHurt",
    .throwTrigger = "dogthrow",
    .deathTrigger = "dogdead",
    .plainHitDamage = 2,
    .strongKnockBack = {40, 2},
    .knockBackByImpulse = true,
    .stoneHitAnimSpeed = 1,
    .darkTint = {0, 0, 0, 1},
    .hitBoxOffset = {-0.09579551f, -0.4295779f},
    .hitBoxSize = {0.9808309f, 0.8690989f},
};

namespace {
constexpr const char* kAttackTrigger = "dogAttack";
constexpr float kAttackCooldownMin = 2.2f, kAttackCooldownMax = 2.4f;
constexpr float kBarkVolume = 10;

// The blows whose end lifts the hurt lock.
bool hurtsDog(const std::string& tag) {
    return tag == "playerhits" || tag == "playerhitspro" || tag == "bullet" || tag == "explosion";
}
}  // namespace

dog::dog() : EnemyModel(kValues) {
    defineHandler("doghurtAnim", [this](int value) { doghurtAnim(value); });
    defineHandler("dogAttackingAnim", [this](int value) { dogAttackingAnim(value); });
}

// Only the value 1 lifts the hurt lock; 0 or another value sets it.
void dog::doghurtAnim(int hurt) { isHurt = hurt != 1; }

void dog::dogAttackingAnim(int dogattack) {
    if (dogattack == 0) isAttacking = true;
    else if (dogattack == 1) isAttacking = false;
    else if (dogattack == 2) playSound(dogbarking, kBarkVolume);
}

void dog::onEnable() {
    resetOnEnable();
    attackCooldown = engine::Random::range(kAttackCooldownMin, kAttackCooldownMax);
    // A dog that died mid-bite, or was given back while a blow touched it, would otherwise
    // stand at its spawn point in its next life.
    isHurt = false;
    isAttacking = false;
}

void dog::onUpdate() {
    BossKickPush(false);  // the throw trigger fired at the kick's contact
    DogDeathCheck();
    if (isDead) return;
    if (heroState().dead) return;
    PlaySpawnSmoke();
    DogMovement();
    Flip();
    DogAttackCheck();
}

void dog::DogDeathCheck() {
    checkDeath();
    if (!isDead) return;
    setTrigger(kValues.deathTrigger);
    // The delay comes round once per 3 s of being dead, and the routine gives the dog back after
    // 0.3 s, so a second effect does not fall due in the same death.
    if (deathDelayOver()) startRoutine(DeathFxRoutine(true));
}

void dog::DogMovement() {
    HeroState state = heroState();
    bool mayMove = isChasing && !dogReadyforAttack && !isAttacking && !isHurt && !state.upground && !state.dead;
    // Called even when the dog must stand, because the chase still refreshes heroDx for Flip and
    // the bite check.
    chaseHero(mayMove, mayMove);
    // Set after the chase call, so the very first frame with a hero only measures the distance and
    // the run starts on the next.
    if (hero) isChasing = true;
}

void dog::DogAttackCheck() {
    if (heroWithinAttackRange() && !heroState().upground) {
        dogReadyforAttack = true;
        setTrigger(kAttackTrigger);
    } else {
        dogReadyforAttack = false;
    }
    // Time adds up only while the lock is held, and passing attackCooldown lifts it even if the
    // bite clip's event 1 did not arrive.
    if (isAttacking) {
        cooldownTimer += frameTime();
        if (cooldownTimer > attackCooldown) {
            cooldownTimer = 0;
            isAttacking = false;
        }
    }
}

void dog::onTriggerBegin(engine::Collider& other) {
    if (isDead) return;
    const std::string& tag = other.gameObject().tag();
    if (tag == "playerhits") {
        loseHealth(kValues.plainHitDamage);
        isHurt = true;
        setTrigger(kValues.hurtTrigger);
        playSound(bullethitssound);
        givePoints(&ScoreManager::emtiazplayerhits);
    } else if (tag == "playerhitspro") {
        // Thrown, not held: the strong strike sets no hurt lock.
        loseHealth(kStrongHitDamage);
        setTrigger(kValues.throwTrigger);
        playSound(bullethitssound);
        knockBack(kValues.strongKnockBack);
        givePoints(&ScoreManager::emtiazplayerhitsPro);
    } else if (tag == "bullet") {
        loseHealth(kStoneDamage);
        isHurt = true;
        setTrigger(kValues.hurtTrigger);
        playSound(bullethitssound);
        givePoints(&ScoreManager::emtiazPalakhmoon);
    } else if (tag == "explosion") {
        loseHealth(kExplosionDamage);
        isHurt = true;
        setTrigger(kValues.hurtTrigger);
    } else if (tag == "bosskicks") {
        // A kick costs no health here. The push comes from BossKickPush in the frame step, which
        // reads this flag.
        bossKicked = true;
        setTrigger(kValues.throwTrigger);
    } else if (tag == "blacker") {
        darken(true);
    }
}

void dog::onTriggerEnd(engine::Collider& other) {
    // There is no isDead test here, unlike at the start of a contact, so a dying dog that leaves
    // the dark zone or a kick still gets its tint and flag cleared.
    const std::string& tag = other.gameObject().tag();
    if (tag == "blacker") darken(false);
    else if (tag == "bosskicks") bossKicked = false;
    else if (hurtsDog(tag)) isHurt = false;
}

void dog::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["dogReadyforAttack"] = dogReadyforAttack;
    probe["isHurt"] = isHurt;
    probe["isAttacking"] = isAttacking;
}

}  // namespace game
