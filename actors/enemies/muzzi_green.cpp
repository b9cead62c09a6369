#include "actors/enemies/muzzi_green.h"

#include "actors/enemies/muzzi_values.h"
#include "actors/enemies/bullet.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

const EnemyValues MuzziGreen::kValues = [] {
    EnemyValues v = kMuzziValues;
    v.startHealth = 16;
    v.carryOffset = 1.55f;
    v.grabbedBool = "MgreenGrabbed";
    v.runFloat = "MgreenRun";
    v.hurtTrigger = "MgreenHurt";
    v.throwTrigger = "MgreenThrow";
    v.deathTrigger = "MgreenDead";
    v.stoneHitAnimSpeed = 6;
    v.hitBoxOffset = {-0.03377452f, -0.3984236f};
    v.hitBoxSize = {0.6189761f, 2.065871f};
    return v;
}();

namespace {
constexpr const char* kAttackBool = "MgreeanAttack";
constexpr float kAttackDistance = 30;  // attacks strictly within
}  // namespace

MuzziGreen::MuzziGreen() : EnemyModel(kValues) {
    defineHandler("MHShootingEvent", [this](int value) { MHShootingEvent(value); });
    defineHandler("MGAttackAnim", [this](int value) { MGAttackAnim(value); });
    defineHandler("MGisdamageAnim", [this](int value) { MGisdamageAnim(value); });
    defineHandler("MGHurtAnim", [this](int value) { MGHurtAnim(value); });
    defineHandler("MGdeadsf", [this] { MGdeadsf(); });
}

void MuzziGreen::MHShootingEvent(int MGshoot) {
    if (MGshoot == 0) playSound(holdpalakhSF);
    if (body) body->setVelocity({0, 0});
    if (MGshoot != 1) return;
    playSound(shootbulletSF);
    slingStone();
}

// One stone, flying level along the facing the Green has at the release; none without a free
// stone or a sling position.
void MuzziGreen::slingStone() {
    const engine::Vec2 direction{facingRight ? 1.0f : -1.0f, 0.0f};
    if (!MGShootingpos) return;
    engine::GameObject* stone = showPooledEffect("MGbullet", MGShootingpos->transform().position());
    if (!stone) return;
    if (auto* flight = stone->getComponent<MuzziGreenBullet>()) flight->Initialize(direction);
}

void MuzziGreen::MGAttackAnim(int MGattack) {
    if (MGattack == 0) isAttacking = true;
    else if (MGattack == 1) isAttacking = false;
}

void MuzziGreen::MGisdamageAnim(int MGdamage) {
    if (MGdamage == 0) isHurt = true;
    else if (MGdamage == 1) isHurt = false;
}

void MuzziGreen::MGHurtAnim(int hurt) { isHurt = hurt != 1; }

void MuzziGreen::MGdeadsf() { playSound(MGdeadSF); }

void MuzziGreen::onEnable() {
    resetOnEnable();
    isHurt = false;
    MGgrabbed = false;
    // Only the attack clip lifts this lock, and a Green often dies in that clip: reused with the
    // hero far off, where that clip never plays, it would never walk.
    isAttacking = false;
}

void MuzziGreen::onUpdate() {
    MGDeathCheck();
    if (isDead) return;
    PlaySpawnSmoke();
    // Carried whichever way the hero faces, its sling lowered.
    if (CarryWhileGrabbed(MGgrabbed)) setAnimBool(kAttackBool, false);
    if (MGgrabbed) return;
    Flip();
    MGMovement();
    MGAttackCheck();
    BossKickPush(true);
}

void MuzziGreen::MGDeathCheck() {
    if (deathStep()) startRoutine(DeathFxRoutine(true));
}

void MuzziGreen::MGMovement() {
    const HeroState state = heroState();
    const bool mayMove = isChasing && !MGReadyforAttack && !isHurt && !isAttacking && !state.upground && !state.dead;
    chaseHero(mayMove, mayMove);
    // So the first chase step of the object's life never moves it.
    if (hero) isChasing = true;
}

// The hero's raised ground does not stop the attack.
void MuzziGreen::MGAttackCheck() {
    MGReadyforAttack = hero && !heroState().dead && std::fabs(heroDx) < kAttackDistance && !MGgrabbed;
    setAnimBool(kAttackBool, MGReadyforAttack);
}

void MuzziGreen::onTriggerBegin(engine::Collider& other) {
    if (!isDead) muzziTouchBegins(other.gameObject().tag(), MGgrabbed, playerbulletSF);
}

// Lasting contacts count also while the Muzzi is dead.
void MuzziGreen::onTriggerStay(engine::Collider& other) {
    if (isGrabArea(other.gameObject().tag())) MGgrabbed = true;
}

void MuzziGreen::onTriggerEnd(engine::Collider& other) { darkOrKickEnds(other.gameObject().tag()); }

void MuzziGreen::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["MGgrabbed"] = MGgrabbed;
    probe["MGReadyforAttack"] = MGReadyforAttack;
    probe["isHurt"] = isHurt;
    probe["isAttacking"] = isAttacking;
}

void MuzziGreenSight::heroContact(MuzziGreen& owner, HeroContact contact) {
    owner.MGReadyforAttack = contact != HeroContact::Leaves;
}

}  // namespace game
