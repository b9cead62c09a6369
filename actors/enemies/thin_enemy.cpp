/*
 * Runs a melee enemy as a frame step over flags that other callbacks set. Trigger contacts change
 * health, thingrabbed and touchingBox, animation events set isHurt, and onUpdate turns these into
 * death, carrying, chasing, facing and striking, in that order. The attack decision comes after
 * the movement, so a chase step goes by the ThinReadyforAttack of the last decision. Shared work
 * such as health loss, knock-back and the death step comes from EnemyModel, set up with kValues.
 */
#include "actors/enemies/thin_enemy.h"

#include "actors/level/box.h"
#include "actors/level/score_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

namespace game {

// The fields must keep the order in which EnemyValues declares them. Death comes below 0, not at
// it: from 10, five plain hits of 2 leave 0 and Thin still stands, and the sixth kills.
const EnemyValues ThinEnemy::kValues = {
    .startHealth = 10,
    .diesAtZero = false,
    .deathDelay = 2,
    .deathEffectTag = "EFthindeath",
    // Kept for the rest of the object's life: a reused Thin falls as heavily.
    .deadGravityScale = 4,
    .speedMin = 2,
    .speedMax = 3,
    .attackRangeMin = 1.3f,
    .attackRangeMax = 1.7f,
    .attackRangeInclusive = false,
    .carryOffset = 1.6f,
    .carryOnlyFacingHero = true,
    .grabbedBool = "Thingrabbed",
    .runFloat = "ThinRun",
    .hurtTrigger = "ThinHurt",
    .throwTrigger = "ThinThrowing",
    .deathTrigger = "ThinDead",
    .plainHitDamage = 2,
    .strongKnockBack = {20, 8},
    .stoneHitAnimSpeed = 5,
    .darkTint = {0.1f, 0.1f, 0.1f, 1},
    .hitBoxOffset = {0.1044947f, -0.4013276f},
    .hitBoxSize = {0.537823f, 1.952445f},
};

namespace {
constexpr const char* kAttackTrigger = "thinAttacks";
}  // namespace

ThinEnemy::ThinEnemy() : EnemyModel(kValues) {
    defineHandler("thinisdamageAnim", [this](int value) { thinisdamageAnim(value); });
    defineHandler("thinSwordmoves", [this] { thinSwordmoves(); });
    defineHandler("drawThinSword", [this] { drawThinSword(); });
    defineHandler("thindeadSf", [this] { thindeadSf(); });
}

// 0 and 1 bracket the hurt clip, and between them ThinMovement keeps Thin from chasing; 2 only
// plays a sound. Other values do nothing.
void ThinEnemy::thinisdamageAnim(int thindam) {
    if (thindam == 0) isHurt = true;
    else if (thindam == 1) isHurt = false;
    else if (thindam == 2) playSound(playerbulletSF);
}

void ThinEnemy::thinSwordmoves() { playSound(thinsword); }
void ThinEnemy::drawThinSword() { playSound(drawthinSword); }
void ThinEnemy::thindeadSf() { playSound(thindeadsf); }

void ThinEnemy::onEnable() {
    resetOnEnable();
    isHurt = false;
    thingrabbed = false;
    touchingBox = false;
    isChasing = true;
}

void ThinEnemy::onUpdate() {
    ThinDeathCheck();
    if (isDead && box::BoxDestoryed && heroState().dead) return;
    PlaySpawnSmoke();
    if (!touchingBox && CarryWhileGrabbed(thingrabbed)) resetTrigger(kAttackTrigger);
    // A held Thin skips chase, facing, attack and the boss kick's push. At the box it is not
    // carried either, since touchingBox bars the call above.
    if (thingrabbed) return;
    ThinMovement();
    if (!touchingBox) Flip();
    ThinAttackCheck();
    if (BossKickPush(true)) resetTrigger(kAttackTrigger);
}

void ThinEnemy::ThinDeathCheck() {
    if (deathStep()) {
        startRoutine(DeathFxRoutine(false));
        startRoutine(BlinkAndPool());
    }
}

void ThinEnemy::ThinMovement() {
    HeroState state = heroState();
    bool mayMove = isChasing && !ThinReadyforAttack && !isHurt && !state.upground && !state.dead;
    chaseHero(mayMove, mayMove && !isDead);
}

// Contact with the box forces the attack at whatever distance the hero is. The trigger is set
// again on every frame the decision holds.
void ThinEnemy::ThinAttackCheck() {
    // Neither the hero's raised ground nor its death stops the decision.
    if ((heroWithinAttackRange() && !thingrabbed) || touchingBox) {
        ThinReadyforAttack = true;
        setTrigger(kAttackTrigger);
    } else {
        ThinReadyforAttack = false;
    }
}

engine::Routine ThinEnemy::BlinkAndPool() { return blinkThenReturn(); }

void ThinEnemy::onTriggerBegin(engine::Collider& other) {
    if (isDead) return;
    const std::string& tag = other.gameObject().tag();
    if (tag == "playerhits") {
        loseHealth(kValues.plainHitDamage);
        givePoints(&ScoreManager::emtiazplayerhits);
        if (thingrabbed) release(thingrabbed);
        setTrigger(kValues.hurtTrigger);
    } else if (tag == "playerhitspro") {
        givePoints(&ScoreManager::emtiazplayerhitsPro);
        loseHealth(kStrongHitDamage);
        // A strong hit ends the hold by clearing the flag directly, then throws Thin back; the
        // attack trigger is reset so that a strike already asked for does not follow the throw.
        thingrabbed = false;
        setTrigger(kValues.throwTrigger);
        knockBack(kValues.strongKnockBack);
        resetTrigger(kAttackTrigger);
    } else if (tag == "bullet") {
        loseHealth(kStoneDamage);
        givePoints(&ScoreManager::emtiazPalakhmoon);
        startRoutine(BulletHitRoutine());
    } else if (tag == "explosion") {
        loseHealth(kExplosionDamage);
        knockBack(kValues.strongKnockBack);
        resetTrigger(kAttackTrigger);
    } else if (tag == "grab" || tag == "Cograb") {
        thingrabbed = true;
    } else if (tag == "bosskicks") {
        bossKicked = true;
    } else if (tag == "blacker") {
        darken(true);
    }
}

// Lasting contacts count also while Thin is dead.
void ThinEnemy::onTriggerStay(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "box") {
        touchingBox = true;
        setTrigger(kAttackTrigger);
    } else if (tag == "Cograb") {
        // Repeated on every stay contact, so a hit that frees Thin lasts only once the grab area
        // no longer touches it.
        thingrabbed = true;
    } else if (tag == "grab") {
        thingrabbed = true;
        givePoints(&ScoreManager::emtiazplayerhits);
    }
}

// Leaving a grab area does not end the hold here; only the darkening and the box contact end with
// their areas.
void ThinEnemy::onTriggerEnd(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "blacker") darken(false);
    else if (tag == "box") touchingBox = false;
}

void ThinEnemy::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["thingrabbed"] = thingrabbed;
    probe["ThinReadyforAttack"] = ThinReadyforAttack;
    probe["touchingBox"] = touchingBox;
}

}  // namespace game
