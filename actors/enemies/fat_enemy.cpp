/*
 * Drives a melee fighter with a mace and a stomach attack on top of EnemyModel: each frame settles
 * death before carrying, chasing, turning and attacking. FatAttackCheck only raises animator
 * triggers; the clips answer through the named handlers, which set isAttacking, play sounds and
 * give the lunge its speed. That lock feeds back into FatMovement, which stands still while it
 * holds. Trigger contacts change health and the grab flag, and heroAtBody decides which death clip
 * is asked for.
 */
#include "actors/enemies/fat_enemy.h"

#include "actors/level/score_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

const EnemyValues FatEnemy::kValues = {
    .startHealth = 10,
    .diesAtZero = true,
    .deathDelay = 7,
    .deathEffectTag = "EFfatdeath",
    .speedMin = 1,
    .speedMax = 2,
    .attackRangeMin = 1.8f,
    .attackRangeMax = 2.0f,
    .attackRangeInclusive = true,
    .carryOffset = 1.8f,
    .carryOnlyFacingHero = true,
    .grabbedBool = "fatgrabbed",
    .runFloat = "FatRun",
    .hurtTrigger = "FatHurt",
    .throwTrigger = "fatThrowing",
    .deathTrigger = "FatDead",
    .plainHitDamage = 1,
    .strongKnockBack = {10, 2},
    .stoneHitAnimSpeed = 1,
    .darkTint = {0.1f, 0.1f, 0.1f, 1},
    .hitBoxOffset = {-0.1316171f, -1.362738f},
    .hitBoxSize = {1.799709f, 3.849677f},
};

namespace {
constexpr const char* kMaceTrigger = "fatMace";
constexpr const char* kStomachTrigger = "fatStomach";
constexpr const char* kSecondDeathTrigger = "fatSecondDead";
constexpr float kStomachRange = 1.3f;  // abs(heroDx) at or under which Fat lunges
constexpr engine::Vec2 kLungeVelocity{6, 2};
constexpr float kAttackCooldownMin = 2.4f, kAttackCooldownMax = 2.6f;
constexpr float kStoneHitVolume = 0.8f;
constexpr float kSpringVolume = 0.5f;
}  // namespace

FatEnemy::FatEnemy() : EnemyModel(kValues) {
    // Clips reach these methods by the quoted name, so a name changed here has to change in the
    // clip's event as well.
    defineHandler("FatAttackAnim", [this](int value) { FatAttackAnim(value); });
    defineHandler("StomachAttackAnim", [this](int value) { StomachAttackAnim(value); });
    defineHandler("FatHurtAnim", [this](int value) { FatHurtAnim(value); });
    defineHandler("BulletHits", [this] { BulletHits(); });
    defineHandler("fatFall", [this] { fatFall(); });
}

void FatEnemy::FatAttackAnim(int mace) {
    // The lock holds from event 0 to event 3; 1 and 2 only bring sounds, and other numbers are
    // ignored.
    switch (mace) {
        case 0:
            playSound(fatyell);
            isAttacking = true;
            break;
        case 1: playSound(fatmacemoves); break;
        case 2: playSound(macehitground); break;
        case 3: isAttacking = false; break;
        default: break;
    }
}

void FatEnemy::StomachAttackAnim(int stomachAttack) {
    switch (stomachAttack) {
        case 0: isAttacking = true; break;
        case 1:
            playSound(fatmacemoves);
            // Replaces the body's whole velocity, so earlier motion does not add to the lunge:
            // facing right gives (6, 2), facing left (-6, 2).
            if (body) body->setVelocity({facingRight ? kLungeVelocity.x : -kLungeVelocity.x, kLungeVelocity.y});
            break;
        case 2: playSound(fatlanding); break;
        case 3: isAttacking = false; break;
        default: break;
    }
}

void FatEnemy::FatHurtAnim(int hurt) {
    if (hurt == 0) playSound(PlayerBulletHits);
}

void FatEnemy::BulletHits() { playSound(PlayerBulletHits); }
void FatEnemy::fatFall() { playSound(fatFalls); }

void FatEnemy::onEnable() {
    resetOnEnable();
    attackCooldown = engine::Random::range(kAttackCooldownMin, kAttackCooldownMax);
    isGrabbed = false;
    // A Fat given back while the hero stood on it never heard that contact end, and one that
    // died mid-attack still holds its lock: neither may carry over into the next life.
    heroOnBody = false;
    isAttacking = false;
    // The stomach clip switches this area on, and a clip interrupted in the last life may have
    // left it that way.
    hideStomach();
}

void FatEnemy::onUpdate() {
    PlaySpawnSmoke();
    // Runs before FatDeathCheck sets deathStarted, so on a first death the second clip is asked
    // for no sooner than the next frame.
    FatSecondDeathCheck();
    FatDeathCheck();
    if (isDead) return;
    // Comes after the death checks, so a dying Fat still finishes its delay and effect when the
    // hero is dead too.
    if (heroState().dead) return;
    CarryWhileGrabbed(isGrabbed);
    // A held Fat stops here: it neither chases nor attacks, and the attack lock's timer does not
    // advance.
    if (isGrabbed) return;
    // Two chase steps around the turn: a Fat free to move covers up to twice its speed.
    FatMovement();
    Flip();
    FatMovement();
    FatAttackCheck();
    BossKickPush(true);
}

void FatEnemy::FatSecondDeathCheck() {
    if (heroOnBody && deathStarted) setTrigger(kSecondDeathTrigger);
}

void FatEnemy::FatDeathCheck() {
    checkDeath();
    if (!isDead) return;
    // With the hero on the body the death trigger is held back, so it does not compete with the
    // second death trigger.
    if (!heroOnBody) {
        // A mace swing asked for in the last living frame could otherwise still be pending beside
        // the death trigger.
        resetTrigger(kMaceTrigger);
        setTrigger(kValues.deathTrigger);
    }
    deathStarted = true;
    // This method runs on each dead frame too, so the delay is polled here until it is over.
    if (deathDelayOver()) startRoutine(DeathFxRoutine(true));
}

void FatEnemy::FatMovement() {
    HeroState state = heroState();
    bool mayMove = isChasing && !FatReadyforAttack && !isAttacking && !state.dead && !state.upground;
    chaseHero(mayMove, mayMove);
    // Set after the step, so a call that enters with isChasing false moves nothing, while the
    // second call of the same frame already may.
    if (hero) isChasing = true;
}

void FatEnemy::FatAttackCheck() {
    const bool upground = heroState().upground;
    if (heroWithinAttackRange() && !isGrabbed && !upground) {
        // Halts FatMovement from the next frame on, since this check runs after both chase steps.
        FatReadyforAttack = true;
        if (anim) anim->setFloat(kValues.runFloat, 0.0f);
        setTrigger(kMaceTrigger);
    } else {
        FatReadyforAttack = false;
        resetTrigger(kMaceTrigger);
    }
    // Up close the stomach wins over the mace, whatever ground the hero stands on.
    if (hero && std::fabs(heroDx) <= kStomachRange) {
        resetTrigger(kMaceTrigger);
        setTrigger(kStomachTrigger);
    } else {
        resetTrigger(kStomachTrigger);
    }
    if (isAttacking) {
        if (anim) anim->setFloat(kValues.runFloat, 0.0f);
        // The clip's last event lifts the lock; the cooldown lifts it should the clip be cut short.
        cooldownTimer += frameTime();
        // The limit must be passed, not just reached: from 0, with a cooldown of 2.5 and frames of
        // 0.5 s, the fifth frame gives 2.5 and keeps the lock, and the sixth lifts it.
        if (cooldownTimer > attackCooldown) {
            cooldownTimer = 0;
            isAttacking = false;
        }
    }
}

void FatEnemy::heroAtBody(HeroContact contact) {
    // Only a dead Fat springs; a living one never sets the flag.
    if (!isDead) return;
    // Acts on the moment of entry: a hero already touching when Fat dies has to leave and enter
    // again to set the flag.
    if (contact == HeroContact::Enters) {
        heroOnBody = true;
        playSound(fatstomachspring, kSpringVolume);
    } else if (contact == HeroContact::Leaves) {
        heroOnBody = false;
    }
}

// Drops the stomach area and the second death request before the base class gives the body back,
// so neither waits for the next life.
void FatEnemy::ReturnToPool() {
    hideStomach();
    resetTrigger(kSecondDeathTrigger);
    EnemyModel::ReturnToPool();
}

void FatEnemy::hideStomach() {
    if (stomachCol) stomachCol->setActive(false);
}

void FatEnemy::onTriggerBegin(engine::Collider& other) {
    if (isDead) return;  // the hero's touch on the dead body comes through FatBodyArea
    const std::string& tag = other.gameObject().tag();
    if (tag == "playerhits") {
        loseHealth(kValues.plainHitDamage);
        givePoints(&ScoreManager::emtiazplayerhits);
        setTrigger(kValues.hurtTrigger);
        if (isGrabbed) release(isGrabbed);
    } else if (tag == "playerhitspro") {
        givePoints(&ScoreManager::emtiazplayerhitsPro);
        loseHealth(kStrongHitDamage);
        // The strong hit clears the flag itself and throws Fat with knockBack, where the plain hit
        // lets go through release().
        isGrabbed = false;
        setTrigger(kValues.throwTrigger);
        knockBack(kValues.strongKnockBack);
    } else if (tag == "bullet") {
        givePoints(&ScoreManager::emtiazPalakhmoon);
        playSound(PlayerBulletHits, kStoneHitVolume);
        loseHealth(kStoneDamage);
        setTrigger(kValues.hurtTrigger);
    } else if (tag == "explosion") {
        loseHealth(kExplosionDamage);
        setTrigger(kValues.hurtTrigger);
    } else if (tag == "grab" || tag == "Cograb") {
        isGrabbed = true;
    } else if (tag == "bosskicks") {
        bossKicked = true;
    } else if (tag == "blacker") {
        darken(true);
    }
}

// Lasting contacts count also while Fat is dead.
void FatEnemy::onTriggerStay(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "grab" || tag == "Cograb") isGrabbed = true;
}

// There is no death test here, so a Fat that dies inside a darkening zone still has the darkness
// lifted when that contact ends.
void FatEnemy::onTriggerEnd(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "blacker") darken(false);
    else if (tag == "bosskicks") bossKicked = false;
}

void FatEnemy::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["Fatisdead"] = Fatisdead();
    probe["isGrabbed"] = isGrabbed;
    probe["FatReadyforAttack"] = FatReadyforAttack;
    probe["isAttacking"] = isAttacking;
    probe["heroOnBody"] = heroOnBody;
}

}  // namespace game
