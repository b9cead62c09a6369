/*
 * Supplies the steps from which the pooled enemies build their frames. resetOnEnable looks up
 * components, hero and bosses and draws new values; chaseHero or aimAtHero then refreshes heroDx,
 * which Flip and heroWithinAttackRange read, so those belong after it. Contact helpers change
 * health and flags but do not decide death: checkDeath does that in the frame step. Both death
 * routines can end in ReturnToPool, which readies the object for its next enable.
 */
#include "actors/enemies/enemy_model.h"

#include "actors/hero/grab.h"
#include "actors/hero/select_character.h"
#include "actors/level/score_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite_renderer.h"
#include "services/level_catalogue.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

namespace {
constexpr engine::Vec2 kBossKickVelocity{50, 2};
constexpr float kBossKickSeconds = 0.8f;
constexpr float kCarryStep = 1.0f;  // per frame, whatever the frame time
constexpr float kDeathFxWait = 0.3f;
constexpr float kStoneHitSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.1f;
}  // namespace

void EnemyModel::resetOnEnable() {
    engine::GameObject& self = gameObject();
    body = self.getComponent<engine::Rigidbody>();
    anim = self.getComponent<engine::Animator>();
    sprite = self.getComponent<engine::SpriteRenderer>();
    hitBox = self.getComponent<engine::BoxCollider>();
    engine::Scene& here = scene();
    hero = here.findWithTag("Player");
    bossAObject = here.findWithTag("BossA");
    bossBObject = here.findWithTag("BossB");
    bossCObject = here.findWithTag("BossC");
    // The whole-number range leaves out its upper end, hence the + 1: a table with 5 and 7 draws
    // 5, 6 or 7.
    speed = static_cast<float>(engine::Random::range(values_.speedMin, values_.speedMax + 1));
    // Classes with a fixed attack distance draw no range.
    if (values_.attackRangeMax > 0) attackRange = engine::Random::range(values_.attackRangeMin, values_.attackRangeMax);
    // A weakStartHealth of 0 opts a class out, so the level is not even looked up for it.
    const bool weak = values_.weakStartHealth > 0 && levels::weakensFoes(engine::Settings::getString("SelectedLevel", ""));
    health = weak ? values_.weakStartHealth : values_.startHealth;
    smokePending = true;
}

void EnemyModel::PlaySpawnSmoke() {
    if (!smokePending) return;
    setTrigger("smoke");
    smokePending = false;
}

void EnemyModel::chaseHero(bool run, bool move) {
    // Needed with move false too, since the step also returns the fresh distance. When the hero is
    // gone, heroDx keeps its last value.
    if (hero) heroDx = stepTowardHero(transform(), *hero, speed * frameTime(), move, chaseTarget);
    setRun(hero && run);
}

bool EnemyModel::aimAtHero() {
    if (!hero) return false;
    // A step of length 0 with no move takes only the distance and the target from the shared step.
    heroDx = stepTowardHero(transform(), *hero, 0, false, chaseTarget);
    return true;
}

void EnemyModel::stepTowardTarget() {
    transform().setPosition(engine::math::moveTowards(transform().position(), chaseTarget, speed * frameTime()));
}

void EnemyModel::setRun(bool running) {
    if (anim) anim->setFloat(values_.runFloat, running ? 1.0f : 0.0f);
}

void EnemyModel::Flip() { turnTowardHero(transform(), heroDx, facingRight); }

bool EnemyModel::heroWithinAttackRange() const {
    if (!hero) return false;
    float distance = std::fabs(heroDx);
    return values_.attackRangeInclusive ? distance <= attackRange : distance < attackRange;
}

bool EnemyModel::CarryWhileGrabbed(bool& grabbed) {
    bool carried = false;
    if (grabbed && hero) {
        bool heroFacesLeft = heroState().facingLeft;
        // Held in front of the hero: on its right while it faces right, on its left otherwise.
        float side = 0;
        // The side follows the enemy's own facing: one that looks left is held on the hero's
        // right, looking at it. With carryOnlyFacingHero set, both looking the same way leaves
        // side at 0 and the enemy stays where it is.
        if (!facingRight && (!values_.carryOnlyFacingHero || !heroFacesLeft)) side = 1;
        else if (facingRight && (!values_.carryOnlyFacingHero || heroFacesLeft)) side = -1;
        if (side != 0) {
            setAnimBool(values_.grabbedBool, true);
            engine::Vec3 own = transform().position();
            // With a carryOffset of 2 and the hero at x 10, side 1 aims for x 12 and side -1 for x
            // 8. Own y and z are kept, so the carry does not lift the enemy.
            engine::Vec3 target{hero->transform().position().x + side * values_.carryOffset, own.y, own.z};
            transform().setPosition(engine::math::moveTowards(own, target, kCarryStep));
            carried = true;
        }
    }
    // Tested outside the carry, so a hold also ends without a hero or with the wrong facing. In
    // the frame the area closes, the enemy can still be carried and the result still be true.
    if (grabAreaClosed()) {
        grabbed = false;
        setAnimBool(values_.grabbedBool, false);
    }
    return carried;
}

bool EnemyModel::grabAreaClosed() {
    grab* area = grab::Instance();
    // A scene with no grab area counts as not closed.
    return area && area->boxdisabled;
}

bool EnemyModel::BossKickPush(bool fireThrowTrigger) {
    if (!bossAObject && !bossBObject && !bossCObject) return false;
    bool pushed = false;
    if (bossKicked) {
        if (fireThrowTrigger) setTrigger(values_.throwTrigger);
        // Written again every frame of the push, so gravity cannot build up meanwhile. The
        // direction is along the facing, the opposite of knockBack.
        if (body) body->setVelocity({facingRight ? kBossKickVelocity.x : -kBossKickVelocity.x, kBossKickVelocity.y});
        pushed = true;
    }
    // The timer runs with or without a kick, so a push lasts only to the end of the current 0.8 s
    // round: a kick that lands at 0.5 s pushes for about 0.3 s.
    kickTimer += frameTime();
    if (kickTimer > kBossKickSeconds) {
        bossKicked = false;
        kickTimer = 0;
    }
    return pushed;
}

void EnemyModel::checkDeath() {
    // Without diesAtZero an enemy at exactly 0 lives on: from 10 health, five hits of 2 reach 0
    // and a sixth kills. The flag is only raised here; ReturnToPool lowers it.
    if (values_.diesAtZero ? health <= 0 : health < 0) isDead = true;
}

bool EnemyModel::deathStep() {
    checkDeath();
    if (!isDead) return false;
    setTrigger(values_.deathTrigger);
    if (body && values_.deadGravityScale > 0) body->setGravityScale(values_.deadGravityScale);
    return deathDelayOver();
}

bool EnemyModel::deathDelayOver() {
    deathTimer += frameTime();
    if (deathTimer <= values_.deathDelay) return false;
    // Starting over makes the result true for one frame per delay, so a caller can start its death
    // routine on it without a flag of its own.
    deathTimer = 0;
    return true;
}

engine::Routine EnemyModel::DeathFxRoutine(bool thenReturn) {
    showPooledEffect(values_.deathEffectTag, transform().position());
    co_await engine::waitSeconds(kDeathFxWait);
    if (thenReturn) ReturnToPool();
}

engine::Routine EnemyModel::blinkThenReturn() {
    // Four steps of 0.1 s put the return 0.4 s after the start, and the last one leaves the sprite
    // visible for the next life.
    for (bool shown : {false, true, false, true}) {
        if (sprite) sprite->setVisible(shown);
        co_await engine::waitSeconds(kBlinkSeconds);
    }
    ReturnToPool();
}

// Health stays at its dead value here, so a class must call resetOnEnable when it is enabled, or
// its next death check would end it at once.
void EnemyModel::ReturnToPool() {
    RestoreHitBox();
    gameObject().setActive(false);
    // The object is inactive now, but this step finishes: the next appearance starts from here.
    smokePending = true;
    isDead = false;
}

void EnemyModel::RestoreHitBox() {
    if (!hitBox) return;
    hitBox->setOffset(values_.hitBoxOffset);
    hitBox->setSize(values_.hitBoxSize);
}

void EnemyModel::givePoints(void (ScoreManager::*award)()) {
    if (ScoreManager* score = ScoreManager::Instance()) (score->*award)();
}

void EnemyModel::knockBack(engine::Vec2 push) {
    if (!body) return;
    // A push of (20, 8) gives an enemy facing right (-20, 8). As a velocity it replaces the
    // current motion, as an impulse it adds to it.
    const engine::Vec2 away{facingRight ? -push.x : push.x, push.y};
    if (values_.knockBackByImpulse) body->addImpulse(away);
    else body->setVelocity(away);
}

void EnemyModel::release(bool& grabbed) {
    grabbed = false;
    setAnimBool(values_.grabbedBool, false);
}

void EnemyModel::darken(bool dark) { game::darken(sprite.get(), dark, values_.darkTint); }

void EnemyModel::playSound(const std::string& clip, float volume) const {
    playSoundAt(clip, transform().position(), volume);
}

engine::Routine EnemyModel::BulletHitRoutine() {
    // This case leaves the playback speed alone, so there is nothing to wait for or set back.
    if (selectCharacter::brumkelselected) {
        setTrigger(values_.hurtTrigger);
        co_return;
    }
    if (anim) anim->setSpeed(values_.stoneHitAnimSpeed);
    setTrigger(values_.hurtTrigger);
    co_await engine::waitSeconds(kStoneHitSeconds);
    if (anim) anim->setSpeed(1.0f);
}

void EnemyModel::muzziTouchBegins(const std::string& tag, bool& grabbed, const std::string& hitSound) {
    if (tag == "explosion") {
        loseHealth(kExplosionDamage);
        setTrigger(values_.hurtTrigger);
    } else if (tag == "playerhits") {
        playSound(hitSound);
        loseHealth(values_.plainHitDamage);
        if (grabbed) release(grabbed);
        setTrigger(values_.hurtTrigger);
        givePoints(&ScoreManager::emtiazplayerhits);
    } else if (tag == "playerhitspro") {
        playSound(hitSound);
        loseHealth(kStrongHitDamage);
        // The hold must end with the blow, or CarryWhileGrabbed would keep pulling the enemy to
        // the hero's side against the knock-back.
        if (grabbed) release(grabbed);
        setTrigger(values_.throwTrigger);
        knockBack(values_.strongKnockBack);
        givePoints(&ScoreManager::emtiazplayerhitsPro);
    } else if (tag == "bullet") {
        playSound(hitSound, values_.stoneHitVolume);
        loseHealth(kStoneDamage);
        givePoints(&ScoreManager::emtiazPalakhmoon);
        startRoutine(BulletHitRoutine());
    } else if (tag == "grab") {
        grabbed = true;
    } else if (tag == "bosskicks") {
        // Only noted here; the class's BossKickPush call does the throwing.
        bossKicked = true;
    } else if (tag == "blacker") {
        darken(true);
    }
}

void EnemyModel::darkOrKickEnds(const std::string& tag) {
    if (tag == "blacker") darken(false);
    else if (tag == "bosskicks") bossKicked = false;
}

// This and the two setters below skip a missing animator, so an enemy without one still runs its
// logic.
void EnemyModel::setTrigger(const char* trigger) {
    if (anim) anim->setTrigger(trigger);
}

void EnemyModel::resetTrigger(const char* trigger) {
    if (anim) anim->resetTrigger(trigger);
}

void EnemyModel::setAnimBool(const char* name, bool value) {
    if (anim) anim->setBool(name, value);
}

float EnemyModel::frameTime() const { return engine::Time::deltaTime(); }

void EnemyModel::describe(nlohmann::json& probe) const {
    probe["health"] = health;
    probe["isDead"] = isDead;
    probe["facingRight"] = facingRight;
    probe["speed"] = speed;
    probe["attackRange"] = attackRange;
    probe["bossKicked"] = bossKicked;
}

}  // namespace game
