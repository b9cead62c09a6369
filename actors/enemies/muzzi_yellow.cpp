#include "actors/enemies/muzzi_yellow.h"

#include "actors/enemies/muzzi_values.h"
#include "actors/hero/single_player.h"
#include "engine/physics/collider.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

const EnemyValues MuzziYellow::kValues = [] {
    EnemyValues v = kMuzziValues;
    v.startHealth = 12;
    v.carryOffset = 1.6f;
    v.grabbedBool = "MYGrabbed";
    v.runFloat = "MYRun";
    v.hurtTrigger = "MYHurt";
    v.throwTrigger = "MYThrow";
    v.deathTrigger = "MYdead";
    v.stoneHitAnimSpeed = 7;
    v.hitBoxOffset = {-0.03377452f, -0.362269f};
    v.hitBoxSize = {0.6189761f, 2.175635f};
    return v;
}();

namespace {
constexpr const char* kSpinTrigger = "MYspins";
constexpr const char* kLaughTrigger = "MYlaugh";
constexpr float kSpinDistance = 5;  // stands and spins within, chases beyond
constexpr float kSpinDelay = 1;     // from standing to the spin's step
constexpr float kLaughSeconds = 1;
}  // namespace

MuzziYellow::MuzziYellow() : EnemyModel(kValues) {
    defineHandler("laughAnim", [this](int value) { laughAnim(value); });
    defineHandler("MYdeadsf", [this] { MYdeadsf(); });
    defineHandler("MYisdamageAnim", [this](int value) { MYisdamageAnim(value); });
}

void MuzziYellow::laughAnim(int laugh) {
    if (laugh == 0) {
        canSpin = false;
        playSound(muzzilaughsound);
    } else if (laugh == 1) {
        canSpin = true;
    }
}

void MuzziYellow::MYdeadsf() { playSound(muzzideadsound); }

// The hurt clip calls it at its start and end; the Yellow has no hurt lock.
void MuzziYellow::MYisdamageAnim(int) {}

void MuzziYellow::onEnable() {
    resetOnEnable();
    MYgrabbed = false;
    isLaughing = false;
    isChasing = true;
    canSpin = true;
}

void MuzziYellow::onUpdate() {
    BossKickPush(true);  // also while dead
    MYDeathCheck();
    if (isDead) return;
    PlaySpawnSmoke();
    // Carried whichever way the hero faces.
    if (CarryWhileGrabbed(MYgrabbed)) resetTrigger(kSpinTrigger);
    if (MYgrabbed) return;
    MYLaughCheck();
    Flip();
    MYMovement();
}

void MuzziYellow::MYDeathCheck() {
    if (deathStep()) startRoutine(DeathFxRoutine(true));
}

void MuzziYellow::MYLaughCheck() {
    if (SinglePlayer::MuzziFingerBool) startRoutine(LaughRoutine());
    if (heroState().dead) {
        stopSpin = true;
        setTrigger(kLaughTrigger);
    }
}

void MuzziYellow::MYMovement() {
    // Neither the hero's raised ground nor its death stops this chase.
    if (!aimAtHero()) return;
    if (isChasing && !isLaughing && canSpin) {
        stepTowardTarget();
        setRun(true);
    }
    if (isStanding) setRun(false);
    // At exactly the spin distance nothing changes.
    const float distance = std::fabs(heroDx);
    if (distance > kSpinDistance) {
        isStanding = false;
        isChasing = true;
    }
    if (distance < kSpinDistance && !SinglePlayer::MuzziFingerBool) {
        isStanding = true;
        isChasing = false;
        startRoutine(SpinRoutine());
    }
}

engine::Routine MuzziYellow::LaughRoutine() {
    isLaughing = true;
    setTrigger(kLaughTrigger);
    co_await engine::waitSeconds(kLaughSeconds);
    SinglePlayer::MuzziFingerBool = false;
    isStanding = true;
    isLaughing = false;
}

// Spins even when the hero has left the range meanwhile; a landed spin (of any Yellow) or the
// laugh clip calls it off.
engine::Routine MuzziYellow::SpinRoutine() {
    co_await engine::waitSeconds(kSpinDelay);
    isStanding = false;
    if (SinglePlayer::MuzziFingerBool || !canSpin || heroState().dead) co_return;
    stepTowardTarget();
    setTrigger(kSpinTrigger);
}

void MuzziYellow::onTriggerBegin(engine::Collider& other) {
    if (!isDead) muzziTouchBegins(other.gameObject().tag(), MYgrabbed, bullethitssound);
}

// Lasting contacts count also while the Muzzi is dead.
void MuzziYellow::onTriggerStay(engine::Collider& other) {
    if (isGrabArea(other.gameObject().tag())) MYgrabbed = true;
}

void MuzziYellow::onTriggerEnd(engine::Collider& other) { darkOrKickEnds(other.gameObject().tag()); }

void MuzziYellow::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["MYgrabbed"] = MYgrabbed;
    probe["MYReadyforAttack"] = MYReadyforAttack;
    probe["stopSpin"] = stopSpin;
    probe["isStanding"] = isStanding;
    probe["isLaughing"] = isLaughing;
    probe["canSpin"] = canSpin;
}

void MuzziYellowSight::heroContact(MuzziYellow& owner, HeroContact contact) {
    if (contact == HeroContact::Leaves) owner.MYReadyforAttack = false;
    else if (!owner.stopSpin) owner.MYReadyforAttack = true;
}

}  // namespace game
