/*
 * Runs a sword fighter that follows one of two tagged heroes. ThinMovement measures the current
 * target, steps toward it and then settles chasingHeroOne, which FaceTarget and DecideAttack read,
 * so both must run after it. DecideAttack in turn sets ThinReadyforAttack, which halts the walk on
 * the next frame. Trigger contacts take health at once but leave the trampoline launch to the
 * frame step, through trampolinePending.
 */
#include "actors/enemies/multi_off_thin.h"

#include "actors/enemies/thin_enemy.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

const EnemyValues MultiOffThin::kValues = [] {
    EnemyValues values = ThinEnemy::kValues;  // Thin's body, clips and death, with its own health
    values.startHealth = 8;
    return values;
}();

namespace {
constexpr const char* kAttackTrigger = "thinAttacks";

bool carriesTag(const engine::Handle<engine::GameObject>& hero, const char* tag) {
    return hero && hero->compareTag(tag);
}

// Hero x - own x, and its size.
void measure(const engine::Transform& self, const engine::GameObject& hero, float& offset, float& distance) {
    // Own x 5 and hero x 2 give an offset of -3 and a distance of 3. The sign serves the turning
    // and the size the attack; height plays no part in either.
    offset = hero.transform().position().x - self.position().x;
    distance = std::fabs(offset);
}
}  // namespace

MultiOffThin::MultiOffThin() : EnemyModel(kValues) {
    defineHandler("thinisdamageAnim", [this](int value) { thinisdamageAnim(value); });
    defineHandler("thinSwordmoves", [this] { thinSwordmoves(); });
    defineHandler("drawThinSword", [this] { drawThinSword(); });
    defineHandler("thindeadSf", [this] { thindeadSf(); });
}

// This Thin has no hurt lock: the hurt clip's moments only bring its sound.
void MultiOffThin::thinisdamageAnim(int thindam) {
    if (thindam == 2) playSound(playerbulletSF);
}

void MultiOffThin::thinSwordmoves() { playSound(thinsword); }
void MultiOffThin::drawThinSword() { playSound(drawthinSword); }
void MultiOffThin::thindeadSf() { playSound(thindeadsf); }

bool MultiOffThin::heroOnePresent() const { return carriesTag(heroOne, kHeroOneTag); }
bool MultiOffThin::heroTwoPresent() const { return carriesTag(heroTwo, kHeroTwoTag); }

void MultiOffThin::measureHeroOne() {
    // Without an object the last offset and distance stay as they were.
    if (heroOne) measure(transform(), *heroOne, offsetToHeroOne, distanceToHeroOne);
}

void MultiOffThin::measureHeroTwo() {
    if (heroTwo) measure(transform(), *heroTwo, offsetToHeroTwo, distanceToHeroTwo);
}

void MultiOffThin::onEnable() {
    resetOnEnable();  // components, speed, then range, health and the smoke
    thingrabbed = false;
    engine::Scene& here = scene();
    heroOne = here.findWithTag(kHeroOneTag);
    heroTwo = here.findWithTag(kHeroTwoTag);
    // Both heroes are measured although one is chased: the first frame may step toward hero two
    // and then switch to hero one, whose offset and distance FaceTarget and DecideAttack need at
    // once.
    if (heroOnePresent()) measureHeroOne();
    if (heroTwoPresent()) measureHeroTwo();
    // The nearer hero, for the first frame; a tie goes to hero two.
    chasingHeroOne = heroOnePresent() && (!heroTwoPresent() || distanceToHeroTwo > distanceToHeroOne);
}

void MultiOffThin::onUpdate() {
    ThinDeathCheck();
    if (isDead) {
        // Falls where it stands until it blinks out.
        ThinReadyforAttack = false;
        setRun(false);
        return;
    }
    PlaySmokeOnce();
    ThinMovement();
    FaceTarget();
    DecideAttack();
    BounceOnTrampoline();
}

void MultiOffThin::ThinDeathCheck() {
    if (deathStep()) {
        startRoutine(DeathFxRoutine(false));
        // Runs beside the death effect as a routine of its own; this is the one that gives the
        // Thin back to the pool.
        startRoutine(BlinkAndPool());
    }
}

void MultiOffThin::PlaySmokeOnce() { PlaySpawnSmoke(); }

void MultiOffThin::ThinMovement() {
    // Hero two's object is followed even once it has lost its tag; with no object at all the
    // Thin stands.
    const engine::Handle<engine::GameObject>& target = chasingHeroOne ? heroOne : heroTwo;
    if (target) {
        // Measured even while the Thin stands to attack; otherwise DecideAttack would keep judging
        // an old distance and the Thin would not walk again once the hero moved off.
        if (chasingHeroOne) measureHeroOne();
        else measureHeroTwo();
        if (!ThinReadyforAttack) {
            // The step scales with frame time: a speed of 2 over a 0.02 s frame moves at most
            // 0.04. The returned offset is not needed, as the same one was measured just above.
            stepTowardHero(transform(), *target, speed * frameTime(), true, chaseTarget);
            setRun(true);
        }
    } else {
        setRun(false);
    }
    // The nearer hero counts for the first frame only: from now on hero one comes first.
    chasingHeroOne = heroOnePresent();
    if (!heroOnePresent() && !heroTwoPresent()) {
        ThinReadyforAttack = false;
        setRun(false);
    }
}

// Reads the choice ThinMovement has just settled, so in the first frame it can face hero one
// although that frame's step went toward hero two.
void MultiOffThin::FaceTarget() {
    const engine::Handle<engine::GameObject>& target = chasingHeroOne ? heroOne : heroTwo;
    if (!target) return;
    turnTowardHero(transform(), chasingHeroOne ? offsetToHeroOne : offsetToHeroTwo, facingRight);
}

void MultiOffThin::DecideAttack() {
    // Asks for the tag, where FaceTarget asks only for the object: a hero two that has lost its
    // tag is still faced but no longer struck.
    const bool present = chasingHeroOne ? heroOnePresent() : heroTwoPresent();
    const float distance = chasingHeroOne ? distanceToHeroOne : distanceToHeroTwo;
    // Strictly nearer: at a distance equal to attackRange the Thin goes on walking.
    if (present && distance < attackRange) {
        ThinReadyforAttack = true;
        setRun(false);
        setTrigger(kAttackTrigger);
    } else {
        ThinReadyforAttack = false;
    }
}

// Launches once per contact: clearing the flag keeps a Thin that still touches the trampoline from
// being launched again on the next frame. A contact that ends before this step runs cancels the
// launch.
void MultiOffThin::BounceOnTrampoline() {
    if (!trampolinePending) return;
    if (body) body->setVelocity(kTrampolineLaunch);
    trampolinePending = false;
}

engine::Routine MultiOffThin::BlinkAndPool() { return blinkThenReturn(); }

void MultiOffThin::onTriggerBegin(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "playerhits") {
        loseHealth(kValues.plainHitDamage);
        if (thingrabbed) release(thingrabbed);
        setTrigger(kValues.hurtTrigger);
    } else if (tag == "playerhitspro") {
        loseHealth(kStrongHitDamage);
        if (thingrabbed) release(thingrabbed);
        setTrigger(kValues.throwTrigger);
        knockBack(kValues.strongKnockBack);
        // Takes back a strike DecideAttack may already have asked for, so it does not follow the
        // throw.
        resetTrigger(kAttackTrigger);
    } else if (tag == "explosion") {
        loseHealth(kExplosionDamage);
        knockBack(kValues.strongKnockBack);
        resetTrigger(kAttackTrigger);
    } else if (tag == "bullet") {
        // One stone is enough even at full health: 8 - 11 gives -3, which is below 0.
        loseHealth(kBulletDamage);
        setTrigger(kValues.hurtTrigger);
    } else if (tag == "grab") {
        thingrabbed = true;
    } else if (tag == "Trampoline") {
        trampolinePending = true;
    } else if (tag == "blacker") {
        darken(true);
    }
}

void MultiOffThin::onTriggerStay(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    // A box in touch is struck at whatever the heroes' distance, and asked for again as long as
    // the contact lasts.
    if (tag == "box") setTrigger(kAttackTrigger);
    else if (isGrabArea(tag)) thingrabbed = true;
}

void MultiOffThin::onTriggerEnd(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Trampoline") trampolinePending = false;
    else if (tag == "blacker") darken(false);
}

void MultiOffThin::describe(nlohmann::json& probe) const {
    EnemyModel::describe(probe);
    probe["chasingHeroOne"] = chasingHeroOne;
    probe["thingrabbed"] = thingrabbed;
    probe["ThinReadyforAttack"] = ThinReadyforAttack;
    probe["trampolinePending"] = trampolinePending;
}

}  // namespace game
