// Thin's clips: idle, run, the spawn smoke, the sword strike, hurt, thrown, held and death.
#include "scenes/prefabs/thin.h"

#include "engine/animation/animation_clip.h"
#include "scenes/prefabs/enemy_parts.h"

namespace scenes::prefabs {

using engine::AnimationClip;

// Clips call the handlers of ThinEnemy by name. Every clip but the hurt clip starts by
// lifting the hurt lock, so a hurt clip cut short never leaves Thin standing for good.
std::shared_ptr<const engine::AnimatorController> thinController() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"smoke", "thinAttacks", "ThinHurt", "ThinThrowing", "ThinDead"}) c->addTrigger(trigger);
    c->addBool("Thingrabbed");
    c->addFloat("ThinRun");

    auto unlocked = [](float length, bool loop) {
        AnimationClip clip(length, loop);
        clip.addEvent(0, "thinisdamageAnim", 1);
        return clip;
    };
    c->addState("Idle", unlocked(1.0f, true));
    c->addState("Run", unlocked(0.6f, true));
    // A moment's state that sets the smoke going; the smoke puffs and goes out by itself.
    AnimationClip smoke = unlocked(0, false);
    smoke.addAction(0, kThinSmoke, engine::activeKey(true));
    c->addState("Smoke", smoke);
    // The sword's area is open for the strike's first frames only (long enough for a physics
    // step to see it): one swing hits once, even when the hurt push takes the hero out of
    // reach and the Thin walks on into it while the swing ends.
    AnimationClip attack = unlocked(0.6f, false);
    attack.addEvent(0.05f, "drawThinSword")
        .addAction(0.25f, "", lookKey("ThinStrike"))
        .addAction(0.25f, kThinSword, engine::colliderEnabledKey(true))
        .addEvent(0.25f, "thinSwordmoves")
        .addAction(0.25f + kStrikeSeconds, kThinSword, engine::colliderEnabledKey(false))
        .addAction(0.45f, "", lookKey("Thin"));
    c->addState("Attack", attack);
    AnimationClip hurt(0.3f, false);
    hurt.addEvent(0, "thinisdamageAnim", 0)
        .addEvent(0.02f, "thinisdamageAnim", 2)
        .addEvent(0.3f, "thinisdamageAnim", 1);
    c->addState("Hurt", hurt);
    c->addState("Throw", unlocked(0.5f, false));
    c->addState("Grabbed", unlocked(0.5f, true));
    AnimationClip dead = unlocked(1.0f, false);
    dead.addEvent(0, "thindeadSf")
        .addAction(0.2f, "", lookKey("ThinDead"))
        .addAction(0.2f, "", engine::boxColliderKey(kDeadHitBoxOffset, kDeadHitBoxSize));
    c->addState("Dead", dead);

    // Whatever state starts, the sword is sheathed and the standing look back.
    c->addDefaultAction(kThinSword, engine::colliderEnabledKey(false));
    c->addDefaultAction("", lookKey("Thin"));

    // The death trigger fires every frame while Thin is dead, so no state leads into Dead twice.
    for (const char* alive : {"Idle", "Run", "Smoke", "Attack", "Hurt", "Throw", "Grabbed"})
        c->addTransition(alive, "Dead").ifTrigger("ThinDead");
    for (const char* from : {"Idle", "Run", "Attack", "Hurt", "Grabbed"}) {
        c->addTransition(from, "Throw").ifTrigger("ThinThrowing");
        c->addTransition(from, "Hurt").ifTrigger("ThinHurt");
    }
    for (const char* from : {"Idle", "Run", "Attack"}) c->addTransition(from, "Grabbed").ifTrue("Thingrabbed");
    c->addTransition("Grabbed", "Idle").ifFalse("Thingrabbed");
    for (const char* from : {"Idle", "Run"}) {
        c->addTransition(from, "Smoke").ifTrigger("smoke");
        c->addTransition(from, "Attack").ifTrigger("thinAttacks");
    }
    c->addTransition("Idle", "Run").ifGreater("ThinRun", 0.5f);
    c->addTransition("Run", "Idle").ifLess("ThinRun", 0.5f);
    for (const char* from : {"Smoke", "Attack", "Hurt", "Throw"}) c->addTransition(from, "Idle").exitTime(1.0f);
    return c;
}

}  // namespace scenes::prefabs
