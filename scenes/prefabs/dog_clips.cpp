// The dog's clips: idle, run, the spawn smoke, the bite with its bark, hurt, thrown and death.
#include "scenes/prefabs/dog.h"

#include "engine/animation/animation_clip.h"
#include "scenes/prefabs/enemy_parts.h"

namespace scenes::prefabs {

using engine::AnimationClip;

std::shared_ptr<const engine::AnimatorController> dogController() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"smoke", "dogAttack", "dogHurt", "dogthrow", "dogdead"}) c->addTrigger(trigger);
    c->addFloat("dogRun");

    c->addState("Idle", AnimationClip(1.0f, true));
    AnimationClip run(0.4f, true);
    run.addAction(0, "", lookKey("Dog")).addAction(0.2f, "", lookKey("DogRun"));
    c->addState("Run", run);
    AnimationClip smoke(0, false);
    smoke.addAction(0, kDogSmoke, engine::activeKey(true));
    c->addState("Smoke", smoke);
    // The bite holds the dog from its first frame to its last; the bark comes as it lunges, and
    // the jaws' area is open for the snap's first moment only, so one bite hits once.
    AnimationClip bite(0.5f, false);
    bite.addEvent(0, "dogAttackingAnim", 0)
        .addEvent(0.05f, "dogAttackingAnim", 2)
        .addAction(0.2f, "", lookKey("DogBite"))
        .addAction(0.2f, kDogBite, engine::colliderEnabledKey(true))
        .addAction(0.2f + kStrikeSeconds, kDogBite, engine::colliderEnabledKey(false))
        .addAction(0.35f, "", lookKey("Dog"))
        .addEvent(0.5f, "dogAttackingAnim", 1);
    c->addState("Bite", bite);
    AnimationClip hurt(0.3f, false);
    hurt.addEvent(0, "doghurtAnim", 0).addEvent(0.3f, "doghurtAnim", 1);
    c->addState("Hurt", hurt);
    c->addState("Throw", AnimationClip(0.5f, false));
    AnimationClip dead(1.0f, false);
    dead.addAction(0.15f, "", lookKey("DogDead"))
        .addAction(0.15f, "", engine::boxColliderKey(kDogDeadHitBoxOffset, kDogDeadHitBoxSize));
    c->addState("Dead", dead);

    // Whatever state starts, the jaws are shut and the standing look back.
    c->addDefaultAction(kDogBite, engine::colliderEnabledKey(false));
    c->addDefaultAction("", lookKey("Dog"));

    // The death trigger fires every frame while the dog is dead, so no state leads into Dead twice.
    for (const char* alive : {"Idle", "Run", "Smoke", "Bite", "Hurt", "Throw"})
        c->addTransition(alive, "Dead").ifTrigger("dogdead");
    for (const char* from : {"Idle", "Run", "Bite", "Hurt"}) {
        c->addTransition(from, "Throw").ifTrigger("dogthrow");
        c->addTransition(from, "Hurt").ifTrigger("dogHurt");
    }
    for (const char* from : {"Idle", "Run"}) {
        c->addTransition(from, "Smoke").ifTrigger("smoke");
        c->addTransition(from, "Bite").ifTrigger("dogAttack");
    }
    c->addTransition("Idle", "Run").ifGreater("dogRun", 0.5f);
    c->addTransition("Run", "Idle").ifLess("dogRun", 0.5f);
    for (const char* from : {"Smoke", "Bite", "Hurt", "Throw"}) c->addTransition(from, "Idle").exitTime(1.0f);
    return c;
}

}  // namespace scenes::prefabs
