/*
 * Drives the Thin from two sides: onUpdate runs one step a frame, and trigger contacts come in
 * between. The step settles death first and then, while the Thin lives and is not held, chases,
 * turns, decides on the strike and plays out a boss kick. That order matters, because the strike
 * reads the offset the chase has just stored, and the kick cancels a strike decided in the same
 * frame. Contacts take health at once, but leave flags such as thingrabbed, touchingBox and
 * bossKicked for the next step.
 */
#include "network/local_thin.h"

#include "actors/level/box.h"
#include "actors/level/score_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "network/game_manager.h"
#include "network/my_network_manager.h"
#include "network/player_manager.h"
#include "network/thin_animation.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

const EnemyValues LocalThin::kValues = {
    .startHealth = 8,
    .diesAtZero = false,
    .deathDelay = 2,
    .deathEffectTag = "EDeathFx",
    .deadGravityScale = 4,
    .speedMin = 2,
    .speedMax = 3,
    .attackRangeMin = 1.3f,
    .attackRangeMax = 1.7f,
    .grabbedBool = "Thingrabbed",
    .runFloat = kThinRunFloat,
    .hurtTrigger = "ThinHurt",
    .throwTrigger = "ThinThrowing",
    .plainHitDamage = 2,
    .darkTint = {0.1f, 0.1f, 0.1f, 1},
    .hitBoxOffset = {0.1044947f, -0.4013276f},
    .hitBoxSize = {0.537823f, 1.952445f},
};

namespace {

constexpr engine::Vec2 kHitPush{20, 8};        // the strong strike and the explosion
constexpr engine::Vec2 kBossKickPush{-50, 2};  // whichever way the Thin faces
constexpr float kBossKickSeconds = 0.8f;
constexpr float kBlinkSeconds = 0.1f;

// The contacts that begin while the Thin lives and cost it health, by tag.
struct ThinContact {
    const char* tag;
    float damage;
    void (ScoreManager::*award)();  // nullptr: no points
    bool releases;                  // a held Thin drops
    const char* trigger;
    bool pushed;  // thrown back by kHitPush, the pending strike dropped
};
// Tags are unique here, so a contact matches at most one row. For example, "playerhitspro" costs 3
// health, gives its points, drops a held Thin, plays "ThinThrowing" and throws it at (20, 8),
// while "explosion" costs 8, the whole startHealth, and gives no points.
constexpr ThinContact kContacts[] = {
    {"explosion", 8, nullptr, false, nullptr, true},
    {"cousinBullet", 1, nullptr, false, "ThinHurt", false},
    {"playerhits", 2, &ScoreManager::emtiazplayerhits, true, "ThinHurt", false},
    {"playerhitspro", 3, &ScoreManager::emtiazplayerhitsPro, true, "ThinThrowing", true},
    {"bullet", 1, &ScoreManager::emtiazPalakhmoon, false, "ThinHurt", false},
};

}  // namespace

// The first network hero of the scene; without one the Thin takes it as alive on the ground.
NetworkHeroFlags networkHeroFlags() {
    const PlayerManager* hero = PlayerManager::Instance();
    if (!hero) return {};
    return {hero->brumUpground, hero->brumkelisdead};
}

LocalThin::LocalThin() : EnemyModel(kValues) {}

// The pool reuses the object, so flags from its previous life must go: a leftover thingrabbed
// would stop the chase, and a leftover touchingBox would make it strike at nothing.
void LocalThin::onEnable() {
    currentState = ThinState::patrol;
    resetOnEnable();
    thingrabbed = false;
    touchingBox = false;
}

// Back in the pool or destroyed (a destroy deactivates first): no joiner hears of it again.
void LocalThin::onDisable() {
    if (GameManager::instance) GameManager::instance->forgetEnemy(*this);
}

void LocalThin::onUpdate() {
    MyNetworkManager* session = MyNetworkManager::instance.get();
    if (!session || !session->myPlayer) return;
    // On the hosting phone the Thin always chases the host's own hero.
    multiofftarget = session->myPlayer;
    // Comes before the checks below so that a Thin already dying still finishes its death and
    // leaves the scene after the hero has died or the box is gone.
    deathStep();
    if (isDead || box::BoxDestoryed || networkHeroFlags().dead) return;
    PlaySpawnSmoke();
    // A held Thin skips everything below, so ThinReadyforAttack and bossKickTimer keep their
    // values until it is dropped.
    if (thingrabbed) return;
    ThinMovement();
    faceTarget();
    attackDecision();
    bossKickStep();
}

void LocalThin::deathStep() {
    checkDeath();
    if (!isDead) return;
    UpdateAnimator("");
    if (body) body->setGravityScale(kValues.deadGravityScale);
    // Until the delay is over, a dead Thin only idles under the heavier gravity. Then the effect
    // and the blinking start together, and BlinkOut ends by returning the Thin to the pool.
    if (!deathDelayOver()) return;
    startRoutine(DeathFxRoutine(false));
    startRoutine(BlinkOut());
}

void LocalThin::ThinMovement() {
    if (!multiofftarget) return;
    engine::Vec3 own = transform().position();
    engine::Vec3 target = multiofftarget->transform().position();
    offsetToTarget = target.x - own.x;
    // ThinReadyforAttack is still the previous frame's decision here, so the Thin takes one more
    // step after coming into range. The move is along all axes, while offsetToTarget keeps only
    // the signed x distance.
    if (!ThinReadyforAttack && !networkHeroFlags().upground) {
        transform().setPosition(engine::math::moveTowards(own, target, frameTime() * walkSpeed));
        UpdateAnimator("ThinRun");
    } else {
        UpdateAnimator("");
    }
}

// Authored facing -x: turned about the vertical axis it faces +x.
void LocalThin::faceTarget() {
    // With equal x neither branch runs and the Thin keeps its facing, instead of flipping while it
    // stands in line with the hero.
    float targetX = multiofftarget->transform().position().x, ownX = transform().position().x;
    if (targetX > ownX) transform().setTurned(true);
    else if (targetX < ownX) transform().setTurned(false);
}

void LocalThin::attackDecision() {
    // Only the horizontal distance counts: with attackRange 1.5, an offset of -1.2 strikes,
    // however high the hero is. Touching a box strikes at any distance.
    if ((std::fabs(offsetToTarget) < attackRange && !thingrabbed) || touchingBox) {
        ThinReadyforAttack = true;
        setTrigger(kThinAttackTrigger);
    } else {
        ThinReadyforAttack = false;
    }
}

void LocalThin::bossKickStep() {
    if (!bossA && !bossB && !bossC) return;
    // Must follow attackDecision, whose trigger is reset here. The push is set again each frame
    // while the kick lasts, so the velocity holds against gravity and contacts.
    if (bossKicked) {
        setTrigger(kValues.throwTrigger);
        if (body) body->setVelocity(kBossKickPush);
        resetTrigger(kThinAttackTrigger);
    }
    // As the timer also runs between kicks, a kick lasts for what is left of the current 0.8 s:
    // one that lands at 0.5 ends about 0.3 s later.
    bossKickTimer += frameTime();
    if (bossKickTimer > kBossKickSeconds) {
        bossKicked = false;
        bossKickTimer = 0;
    }
}

engine::Routine LocalThin::BlinkOut() {
    // Four steps of 0.1 s, so about 0.4 s in all. The last one shows the sprite, so the Thin is
    // visible when the pool hands it out again.
    for (bool shown : {false, true, false, true}) {
        if (sprite) sprite->setVisible(shown);
        co_await engine::waitSeconds(kBlinkSeconds);
    }
    ReturnToPool();
}

void LocalThin::UpdateAnimator(const std::string& animation) {
    stepThinAnimation(anim.get(), id, animation, current_animation);
}

bool LocalThin::CanSee() const {
    MyNetworkManager* session = MyNetworkManager::instance.get();
    if (!session) return false;
    engine::Vec3 own = transform().position();
    for (const auto& [playerId, player] : session->networkPlayers) {
        if (!player) continue;
        engine::Vec3 d = player->transform().position() - own;
        // Compares squares to avoid a root: 19 is a radius of about 4.36. A hero at (4, 1, 0) from
        // the Thin gives 17 and is seen; one at (4, 2, 0) gives 20 and is not.
        if (d.x * d.x + d.y * d.y + d.z * d.z < maxVision) return true;
    }
    return false;
}

void LocalThin::onTriggerBegin(engine::Collider& other) {
    if (isDead) return;
    const std::string& tag = other.gameObject().tag();
    for (const ThinContact& contact : kContacts) {
        if (tag != contact.tag) continue;
        loseHealth(contact.damage);
        if (contact.award) givePoints(contact.award);
        if (contact.releases && thingrabbed) release(thingrabbed);
        if (contact.trigger) setTrigger(contact.trigger);
        if (contact.pushed) {
            if (body) body->setVelocity(kHitPush);
            resetTrigger(kThinAttackTrigger);
        }
        return;
    }
    if (isGrabArea(tag)) thingrabbed = true;
    else if (tag == "bosskicks") bossKicked = true;
    else if (tag == "blacker") darken(true);
}

// Lasting contacts count also while the Thin is dead.
void LocalThin::onTriggerStay(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "box") {
        touchingBox = true;
        UpdateAnimator(kThinAttackTrigger);
    } else if (tag == "grab") {
        // Runs for each stay callback, so points keep coming while the contact lasts, and a Thin
        // dropped by a blow is held again if the "grab" contact is still there.
        thingrabbed = true;
        givePoints(&ScoreManager::emtiazplayerhits);
    }
}

// Leaving a grab area does not free the Thin: the flag is cleared by a releasing row of kContacts
// or by the next onEnable.
void LocalThin::onTriggerEnd(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "blacker") darken(false);
    else if (tag == "box") touchingBox = false;
}

void LocalThin::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["id"] = id;
    probe["name"] = name;
    probe["currentEnergy"] = currentEnergy;
    probe["walkSpeed"] = walkSpeed;
    probe["thingrabbed"] = thingrabbed;
    probe["touchingBox"] = touchingBox;
    probe["ThinReadyforAttack"] = ThinReadyforAttack;
    probe["current_animation"] = current_animation;
    probe["multiofftarget"] = multiofftarget ? multiofftarget->name() : "";
}

}  // namespace game
