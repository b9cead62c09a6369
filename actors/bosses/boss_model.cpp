/*
 * Runs a boss's fight from spawn to removal. Each frame checks death first, then turns, attacks,
 * moves and reacts to hits, using health and hit counts that contacts changed in between. The
 * steps ask for states by name through UpdateAnimator, which refuses the request or applies it,
 * starting a coroutine for timed actions. Such a coroutine holds isBusy during its wait, and no
 * request passes until it lets go. onEnable has to come first, as it fills the handles and the
 * health.
 */
#include "actors/bosses/boss_model.h"

#include "actors/enemies/fight_steps.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite_renderer.h"
#include "services/level_catalogue.h"
#include "services/sound_setting.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

namespace {
// Same text as kWalkRequest, but this names the animator's float, while kWalkRequest is looked up
// in the request table. kDeathTrigger and kDeathRequest differ in the same way.
constexpr const char* kWalkFloat = "bossWalk";
constexpr const char* kIdleRequest = "";
constexpr const char* kWalkRequest = "bossWalk";
constexpr const char* kHurtRequest = "bossHurt";
constexpr const char* kLaughRequest = "bossLaugh";
constexpr const char* kDeathRequest = "bossDead";
constexpr const char* kDeathTrigger = "bossDead";
constexpr float kDeadRoutineWait = 0.1f;
constexpr float kStrongHitPushX = 3;
constexpr engine::Color kDarkTint{0, 0, 0, 1};
}  // namespace

const char* BossModel::stateName() const {
    const int value = stateValue();
    // A value outside the table gives an empty name and not a read past its end.
    return value >= 0 && value < static_cast<int>(values_.stateNames.size()) ? values_.stateNames[value] : "";
}

// --- enable ---

void BossModel::onEnable() {
    Bohealthstat.Initialize();
    // The Spring ten-wave level weakens every boss.
    const bool weak = levels::weakensFoes(engine::Settings::getString("SelectedLevel", ""));
    const float health = weak ? values_.lowHealth : values_.highHealth;
    // The maximum first: written after the health, it would leave the health clamped to whatever
    // maximum the template carries.
    Bohealthstat.setBoMaxVal(health);
    Bohealthstat.setBoCurrentVal(health);

    engine::GameObject& self = gameObject();
    anim = self.getComponent<engine::Animator>();
    body = self.getComponent<engine::Rigidbody>();
    sprite = self.getComponent<engine::SpriteRenderer>();
    hero = scene().findWithTag("Player");
    hitBox = self.getComponent<engine::BoxCollider>();

    speed = values_.speed;
    readyForAttack_ = false;
    isChasing = true;
    // On a fresh boss heroDx is still 0 in the first frame, which looks like a hero within reach.
    // This flag refuses the close attack that would follow, until PlaySpawnSmoke clears it later
    // in that frame.
    smokePending = true;
    setTrigger("smoke");
}

// --- the frame step ---

void BossModel::onUpdate() {
    // While the hero is dead the boss neither moves nor dies: it only laughs.
    if (!heroState().dead) {
        // First, so a boss whose health ran out since the last frame does not attack or move in
        // this one.
        BossDeathCheck();
        if (!isDead) {
            Flip();
            BossAttackCheck();
            BossMovement();
            PlaySpawnSmoke();
            BossHurtCheck();
        }
    }
    // Stands outside the block above because the laugh needs a dead hero, the very case that block
    // skips.
    if (!isDead) BossLaughCheck();
}

void BossModel::BossDeathCheck() {
    // This step never clears isDead, so health gained later does not revive the boss.
    if (Bohealthstat.BoCurrentVal() <= 0) isDead = true;
    if (!isDead) return;
    setWalkFloat(0);
    // Refused while an action holds the lock: the death animation starts once the lock ends.
    UpdateAnimator(kDeathRequest);
    if (body) body->setVelocity({0, 0});
    // Grows only in frames with a living hero, since onUpdate skips this step otherwise.
    deathTimer += engine::Time::deltaTime();
    if (deathTimer > kSecondsDeadBeforeFx) {
        startRoutine(DeathFxRoutine());
        // Back to 0 so the next frame does not start a second effect routine; the first needs only
        // 0.3 s to destroy the object.
        deathTimer = 0;
    }
}

void BossModel::Flip() { turnTowardHero(transform(), heroDx, facingRight); }

void BossModel::BossAttackCheck() {
    if (!hero) return;
    // heroDx is the previous frame's; the lock makes the first accepted request of a frame win.
    for (const BossRule& rule : values_.rules) {
        if (!ruleHolds(rule)) continue;
        // Cleared even if the requests below are refused: BossMovement takes no step while the
        // flag is set.
        if (rule.clearsReady) readyForAttack_ = false;
        // Ends the walk and the chase before the attack is tried. During an action the lock
        // refuses this too, so the running attack keeps its state.
        UpdateAnimator(kIdleRequest);
        for (const char* request : rule.requests)
            if (request) UpdateAnimator(request);
    }
}

bool BossModel::ruleHolds(const BossRule& rule) const {
    const float distance = std::fabs(heroDx);
    if (rule.needsReady && !readyForAttack_) return false;
    // A negative limit is not tested. The ends differ: a distance of exactly 2 meets within 2, but
    // exactly 12 does not meet beyond 12.
    if (rule.within >= 0 && !(distance <= rule.within)) return false;
    if (rule.beyond >= 0 && !(distance > rule.beyond)) return false;
    return !inStates(rule.skippedIn);
}

void BossModel::BossMovement() {
    if (hero) {
        const bool walks = isChasing && !readyForAttack_ && inStates(values_.walksIn);
        // Called even when the boss stands still, because the result refreshes heroDx for the next
        // frame's Flip and attack rules.
        heroDx = stepTowardHero(transform(), *hero, speed * engine::Time::deltaTime(), walks, chaseTarget);
        if (walks) UpdateAnimator(kWalkRequest);
    }
    // One follow-up a frame while its state lasts: many may be waiting at once.
    if (inStates(values_.resumeWalkIn)) startRoutine(ResumeWalkRoutine());
    if (stateValue() == values_.hurtState()) startRoutine(RecoverRoutine());
}

void BossModel::PlaySpawnSmoke() {
    if (!smokePending) return;
    setTrigger("smoke");
    smokePending = false;
}

void BossModel::BossHurtCheck() {
    // Several hits can land between two frames, so the count may pass 8; the excess is dropped by
    // the reset.
    if (hitCount < kHitsBeforeHurt) return;
    UpdateAnimator(kIdleRequest);
    UpdateAnimator(kHurtRequest);
    hitCount = 0;  // whether or not the hurt action was accepted
}

void BossModel::BossLaughCheck() {
    if (!heroState().dead) return;
    // Repeated in each frame with a dead hero, since the laugh's own routine turns the chase back
    // on when it ends.
    if (values_.laughStopsChase) isChasing = false;
    UpdateAnimator(kLaughRequest);
}

// --- the state request ---

void BossModel::UpdateAnimator(std::string_view name) {
    const BossRequest* request = findRequest(name);
    if (!request || refused(*request)) return;
    switch (request->kind) {
        case BossRequestKind::Idle:
            // The chase returns at the end of an action, on a stone's hit, or with a walk whose
            // row has setsChasing.
            isChasing = false;
            setStateValue(request->state);
            setWalkFloat(0);
            break;
        case BossRequestKind::Walk:
            setStateValue(request->state);
            setWalkFloat(1);
            if (request->setsChasing) isChasing = true;
            break;
        case BossRequestKind::CloseAttack:
        case BossRequestKind::OtherAction:
            // The coroutine keeps a reference to the row across its wait, so rows must outlive it;
            // the static tables do.
            startRoutine(ActionRoutine(*request));
            break;
        case BossRequestKind::Death:
            startRoutine(DeadRoutine());
            setStateValue(request->state);
            break;
    }
}

const BossRequest* BossModel::findRequest(std::string_view name) const {
    for (const BossRequest& request : values_.requests)
        if (name == request.name) return &request;
    return nullptr;
}

bool BossModel::refused(const BossRequest& request) const {
    // Asks the animator and not stateValue, so a request can still be refused after its lock has
    // ended, while its animation shows.
    if (anim && anim->isInState(request.shownAs())) return true;
    if (isBusy) return true;
    if (request.refusedWhileDead && isDead) return true;
    if (request.refusedWhileLaughing && stateValue() == values_.laughState()) return true;
    return request.kind == BossRequestKind::CloseAttack && smokePending;
}

bool BossModel::inStates(BossStates states) const {
    const int value = stateValue();
    // Bit n stands for state value n, so IDLE and WALK together are 1 | 2 = 3. The range is tested
    // first because shifting by a negative or too large count is undefined.
    return value >= 0 && value < 32 && (states & (BossStates{1} << value)) != 0;
}

// --- routines ---

engine::Routine BossModel::ActionRoutine(const BossRequest& action) {
    isChasing = false;
    isBusy = true;
    setTrigger(action.trigger);
    setStateValue(action.state);
    // The lock lasts 1.5 s for a collider attack and 1.8 s for the others, unless the fields are
    // changed.
    co_await engine::waitSeconds(action.colliderAttack ? colliderAttackTime : actionTime);
    if (action.resetsTrigger) resetTrigger(action.trigger);
    isBusy = false;
    isChasing = true;
    // So a hero who stays in sight draws one collider attack, and is chased again after it.
    if (action.colliderAttack) readyForAttack_ = false;
}

engine::Routine BossModel::DeadRoutine() {
    isBusy = true;
    isChasing = false;
    setTrigger(kDeathTrigger);
    setStateValue(values_.deadState());
    co_await engine::waitSeconds(kDeadRoutineWait);
    // BossDeathCheck keeps asking for death each frame; from here on only the animator showing the
    // dead state refuses the repeat.
    isBusy = false;
}

engine::Routine BossModel::ResumeWalkRoutine() {
    // Boss A waits 1 s but its kick locks for 1.8 s, so follow-ups from the first 0.8 s are
    // refused and later ones get through. That is why one starts each frame.
    co_await engine::waitSeconds(values_.resumeWalkWait);
    UpdateAnimator(kWalkRequest);
}

engine::Routine BossModel::RecoverRoutine() {
    // The hurt action locks for 1.8 s, so only follow-ups started after about 1.3 s bring the walk
    // back.
    co_await engine::waitSeconds(kRecoverWait);
    UpdateAnimator(kWalkRequest);
}

engine::Routine BossModel::DeathFxRoutine() {
    // Without an effect to show the boss still goes, so its wave ends.
    if (deadposfx) showPooledEffect("BDeathFx", deadposfx->transform().position());
    co_await engine::waitSeconds(kDeathFxWait);
    // Last, because the routine belongs to the object it destroys.
    gameObject().destroy();
}

engine::Routine BossModel::RockHitRoutine() {
    if (engine::GameObject* marker = rockHitMarker()) showPooledEffect("RockHitFx", marker->transform().position());
    // Nothing follows the wait; this co_await is what makes the function a coroutine.
    co_await engine::nextFrame();
}

void BossModel::showRockHit() { startRoutine(RockHitRoutine()); }

void BossModel::vibrateWhileSoundIsOn() const {
    if (services::soundOn()) engine::Device::vibrate();
}

void BossModel::playSound(const std::string& clip) const { playSoundAt(clip, transform().position()); }

// --- contacts ---

void BossModel::onTriggerBegin(engine::Collider& other) {
    // isDead is set in the frame step, so a blow landing after health reaches 0 but before that
    // step still counts.
    if (isDead) return;
    const std::string& tag = other.gameObject().tag();
    if (tag == "playerhits") {
        loseHealth(kPlainHitDamage);
        if (values_.strikesCount) ++hitCount;
    } else if (tag == "bullet") {
        loseHealth(kStoneDamage);
        // Stones count for each boss, whatever strikesCount says: eight cost only 1.6 health yet
        // draw the hurt reaction.
        ++hitCount;
        isChasing = true;
    } else if (tag == "playerhitspro") {
        loseHealth(kStrongHitDamage);
        if (values_.strikesCount) ++hitCount;
        // Away from the facing; the vertical part is the boss's own height in the world.
        if (body) body->addImpulse({facingRight ? -kStrongHitPushX : kStrongHitPushX, transform().position().y});
    }
}

// The darkening zone works on a dead boss too.
void BossModel::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().compareTag("blacker")) darken(sprite.get(), true, kDarkTint);
}

void BossModel::onTriggerEnd(engine::Collider& other) {
    if (other.gameObject().compareTag("blacker")) darken(sprite.get(), false, kDarkTint);
}

// Repeated float steps of 0.2 need not land exactly on 0, which the <= 0 test in BossDeathCheck
// allows for.
void BossModel::loseHealth(float amount) { Bohealthstat.setBoCurrentVal(Bohealthstat.BoCurrentVal() - amount); }

// --- animator ---

void BossModel::setTrigger(const char* trigger) {
    // Without an animator the states, locks and timers still run; only the display is missing.
    if (anim && trigger) anim->setTrigger(trigger);
}

void BossModel::resetTrigger(const char* trigger) {
    if (anim && trigger) anim->resetTrigger(trigger);
}

void BossModel::setWalkFloat(float value) {
    if (anim) anim->setFloat(kWalkFloat, value);
}

void BossModel::describe(nlohmann::json& probe) const {
    // Written by name, as the same number means different states in different bosses.
    probe["currentStateBehaviour"] = stateName();
    probe["BoCurrentVal"] = Bohealthstat.BoCurrentVal();
    probe["BoMaxVal"] = Bohealthstat.BoMaxVal();
    probe["isBusy"] = isBusy;
    probe["isDead"] = isDead;
    probe["isChasing"] = isChasing;
    probe["smokePending"] = smokePending;
    probe["readyForAttack"] = readyForAttack_;
    probe["bossdamagesbool"] = bossdamagesbool;
    probe["facingRight"] = facingRight;
    probe["hitCount"] = hitCount;
    probe["deathTimer"] = deathTimer;
}

}  // namespace game
