#include "actors/enemies/muzzi_hell.h"

#include "actors/enemies/muzzi_values.h"
#include "actors/level/score_manager.h"
#include "engine/physics/collider.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

const EnemyValues Muzzihell::kValues = [] {
    EnemyValues v = kMuzziValues;
    v.startHealth = 15;
    v.carryOffset = 1.65f;
    v.grabbedBool = "MHGrabbed";
    v.runFloat = "MHRun";
    v.hurtTrigger = "MHHurt";
    v.throwTrigger = "MHThrow";
    v.deathTrigger = "MHDead";
    v.stoneHitAnimSpeed = 6;
    v.stoneHitVolume = 2;  // its stone hit sounds louder
    v.hitBoxOffset = {-0.03377452f, -0.3984236f};
    v.hitBoxSize = {0.6189761f, 2.065871f};
    return v;
}();

namespace {
constexpr const char* kArcherBool = "MHArcher";
constexpr float kStanceDistance = 20;  // takes its stance strictly within
constexpr float kBowVolume = 0.75f;
}  // namespace

Muzzihell::Muzzihell() : EnemyModel(kValues) {
    defineHandler("MHShootingEvent", [this](int value) { MHShootingEvent(value); });
    defineHandler("MHdamagesAnim", [this](int value) { MHdamagesAnim(value); });
    defineHandler("MHdeadsf", [this] { MHdeadsf(); });
}

void Muzzihell::MHShootingEvent(int Mhshoot) {
    switch (Mhshoot) {
        case 0: isShooting = true; break;
        case 1: playSound(holdbow, kBowVolume); break;
        case 2:
            isShooting = true;
            looseArrow();
            break;
        case 3: isShooting = false; break;
        default: break;
    }
}

// The arrow keeps the rotation it had and steers itself toward the hero. Without a free arrow or
// a bow position none flies, no sound plays and the last arrow counts as gone.
void Muzzihell::looseArrow() {
    MHbullet = MHellShootingpos ? showPooledEffect("MHbullet", MHellShootingpos->transform().position()) : nullptr;
    if (MHbullet) playSound(MHarrow, kBowVolume);
}

void Muzzihell::MHdamagesAnim(int val) {
    if (val == 0) isHurt = true;
    else if (val == 1) isHurt = false;
}

void Muzzihell::MHdeadsf() { playSound(MHdeadSF); }

void Muzzihell::onEnable() {
    resetOnEnable();
    isHurt = false;
    MHgrabbed = false;
}

void Muzzihell::onUpdate() {
    MHDeathCheck();
    if (isDead) return;
    PlaySpawnSmoke();
    // Carried whichever way the hero faces, out of its stance; dropped, it walks no more.
    if (CarryWhileGrabbed(MHgrabbed)) setAnimBool(kArcherBool, false);
    if (grabAreaClosed()) walkLocked = true;
    if (MHgrabbed) return;
    BossKickPush(true);
    Flip();
    MHMovement();
    MHAttackCheck();
}

void Muzzihell::MHDeathCheck() {
    if (deathStep()) startRoutine(DeathFxRoutine(true));
}

void Muzzihell::MHMovement() {
    const HeroState state = heroState();
    const bool mayMove = !walkLocked && !MHReadyforAttack && !isHurt && !isShooting && !state.upground && !state.dead;
    chaseHero(mayMove, mayMove);
    if (hero) walkLocked = true;
}

// A new stance only once the last arrow has stopped; "MHArcher" keeps its value otherwise, and
// goes off while the hero is dead.
void Muzzihell::MHAttackCheck() {
    const bool arrowFlying = MHbullet && MHbullet->activeInHierarchy();
    if (hero && std::fabs(heroDx) < kStanceDistance && !MHgrabbed && !arrowFlying) {
        MHReadyforAttack = true;
        setAnimBool(kArcherBool, true);
    } else {
        MHReadyforAttack = false;
    }
    if (heroState().dead) setAnimBool(kArcherBool, false);
}

void Muzzihell::onTriggerBegin(engine::Collider& other) {
    if (isDead) return;
    const std::string& tag = other.gameObject().tag();
    // Every grab that begins scores; staying held does not.
    if (tag == "grab") givePoints(&ScoreManager::emtiazplayerhits);
    muzziTouchBegins(tag, MHgrabbed, playerbullet);
}

// Lasting contacts count also while the Muzzi is dead.
void Muzzihell::onTriggerStay(engine::Collider& other) {
    if (isGrabArea(other.gameObject().tag())) MHgrabbed = true;
}

void Muzzihell::onTriggerEnd(engine::Collider& other) { darkOrKickEnds(other.gameObject().tag()); }

void Muzzihell::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["MHgrabbed"] = MHgrabbed;
    probe["MHReadyforAttack"] = MHReadyforAttack;
    probe["walkLocked"] = walkLocked;
    probe["isShooting"] = isShooting;
    probe["arrowFlying"] = MHbullet && MHbullet->activeInHierarchy();
}

void MuzziHellSight::heroContact(Muzzihell& owner, HeroContact contact) {
    owner.MHReadyforAttack = contact != HeroContact::Leaves;
}

}  // namespace game
