// Fat's clips: idle, run, the spawn smoke, the mace blow, the stomach lunge, hurt, thrown, held,
// the fall, lying dead and the spring under a hero who touches the dead body.
#include "scenes/prefabs/fat.h"

#include "actors/enemies/fat_enemy.h"
#include "engine/animation/animation_clip.h"
#include "scenes/prefabs/enemy_parts.h"

namespace scenes::prefabs {

using engine::AnimationClip;
using engine::Vec2;

namespace {
Vec2 grown(Vec2 size) { return size + Vec2{2 * kFatBodyMargin, 2 * kFatBodyMargin}; }
}  // namespace

// Each attack clip sets the attack lock at its start and lifts it at its end; a clip cut short
// leaves the lock to the cooldown. A weapon's area is open for the blow's first moment only, so
// one blow hits once.
std::shared_ptr<const engine::AnimatorController> fatController() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger :
         {"smoke", "fatMace", "fatStomach", "FatHurt", "fatThrowing", "FatDead", "fatSecondDead"})
        c->addTrigger(trigger);
    c->addBool("fatgrabbed");
    c->addFloat("FatRun");

    c->addState("Idle", AnimationClip(1.0f, true));
    c->addState("Run", AnimationClip(0.8f, true));
    // A moment's state that sets the smoke going and stands the area round the body up again.
    AnimationClip smoke(0, false);
    smoke.addAction(0, kFatSmoke, engine::activeKey(true))
        .addAction(0, kFatBody, engine::boxColliderKey(game::FatEnemy::kValues.hitBoxOffset,
                                                       grown(game::FatEnemy::kValues.hitBoxSize)));
    c->addState("Smoke", smoke);
    AnimationClip mace(1.0f, false);
    mace.addEvent(0, "FatAttackAnim", 0)
        .addEvent(0.35f, "FatAttackAnim", 1)
        .addAction(0.45f, "", lookKey("FatMaceDown"))
        .addAction(0.45f, kFatMace, engine::colliderEnabledKey(true))
        .addEvent(0.5f, "FatAttackAnim", 2)
        .addAction(0.45f + kStrikeSeconds, kFatMace, engine::colliderEnabledKey(false))
        .addAction(0.8f, "", lookKey("Fat"))
        .addEvent(1.0f, "FatAttackAnim", 3);
    c->addState("Mace", mace);
    AnimationClip stomach(0.8f, false);
    stomach.addEvent(0, "StomachAttackAnim", 0)
        .addAction(0.2f, "", lookKey("FatStomach"))
        .addAction(0.2f, kFatStomach, engine::activeKey(true))
        .addEvent(0.2f, "StomachAttackAnim", 1)
        .addEvent(0.45f, "StomachAttackAnim", 2)
        .addAction(0.2f + kStrikeSeconds, kFatStomach, engine::activeKey(false))
        .addAction(0.55f, "", lookKey("Fat"))
        .addEvent(0.8f, "StomachAttackAnim", 3);
    c->addState("Stomach", stomach);
    AnimationClip hurt(0.3f, false);
    hurt.addEvent(0, "FatHurtAnim", 0);
    c->addState("Hurt", hurt);
    c->addState("Throw", AnimationClip(0.5f, false));
    c->addState("Grabbed", AnimationClip(0.5f, true));
    // Fat falls once; lying dead and the spring then alternate while the hero touches the body.
    AnimationClip dying(0.6f, false);
    dying.addEvent(0.1f, "fatFall")
        .addAction(0.3f, "", lookKey("FatDead"))
        .addAction(0.3f, "", engine::boxColliderKey(kFatDeadHitBoxOffset, kFatDeadHitBoxSize))
        .addAction(0.3f, kFatBody, engine::boxColliderKey(kFatDeadHitBoxOffset, grown(kFatDeadHitBoxSize)));
    c->addState("Dying", dying);
    AnimationClip dead(1.0f, true);
    dead.addAction(0, "", lookKey("FatDead"));
    c->addState("Dead", dead);
    AnimationClip spring(0.4f, false);
    spring.addAction(0, "", lookKey("FatSpring")).addAction(0.3f, "", lookKey("FatDead"));
    c->addState("SecondDead", spring);

    // Whatever state starts, both weapons are away and the standing look back.
    c->addDefaultAction(kFatMace, engine::colliderEnabledKey(false));
    c->addDefaultAction(kFatStomach, engine::activeKey(false));
    c->addDefaultAction("", lookKey("Fat"));

    // The death trigger fires every frame while Fat is dead, so only the living fall.
    for (const char* alive : {"Idle", "Run", "Smoke", "Mace", "Stomach", "Hurt", "Throw", "Grabbed"})
        c->addTransition(alive, "Dying").ifTrigger("FatDead");
    c->addTransition("Dying", "Dead").exitTime(1.0f);
    c->addTransition("Dead", "SecondDead").ifTrigger("fatSecondDead");
    c->addTransition("SecondDead", "Dead").exitTime(1.0f);
    for (const char* from : {"Idle", "Run", "Mace", "Stomach", "Hurt", "Grabbed"}) {
        c->addTransition(from, "Throw").ifTrigger("fatThrowing");
        c->addTransition(from, "Hurt").ifTrigger("FatHurt");
    }
    for (const char* from : {"Idle", "Run", "Mace", "Stomach"}) c->addTransition(from, "Grabbed").ifTrue("fatgrabbed");
    c->addTransition("Grabbed", "Idle").ifFalse("fatgrabbed");
    for (const char* from : {"Idle", "Run"}) {
        c->addTransition(from, "Smoke").ifTrigger("smoke");
        c->addTransition(from, "Stomach").ifTrigger("fatStomach");
        c->addTransition(from, "Mace").ifTrigger("fatMace");
    }
    c->addTransition("Idle", "Run").ifGreater("FatRun", 0.5f);
    c->addTransition("Run", "Idle").ifLess("FatRun", 0.5f);
    for (const char* from : {"Smoke", "Mace", "Stomach", "Hurt", "Throw"}) c->addTransition(from, "Idle").exitTime(1.0f);
    return c;
}

}  // namespace scenes::prefabs
