/*
 * Builds the host's Thin and its proxy from one figure and one animator controller; the two differ
 * in their body type and in the script that drives them. The register function makes the
 * controller and the smoke's controller once, and both templates hold them through shared
 * pointers, so building another copy adds no new state graph. The scripts steer the figure by
 * setting the controller's triggers, its bool and its run float. The states change the looks and
 * switch on the smoke child.
 */
#include "scenes/prefabs/network_thin.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "network/local_thin.h"
#include "network/net_thin.h"
#include "network/thin_animation.h"
#include "scenes/prefabs/enemy_parts.h"
#include "scenes/prefabs/thin.h"

namespace scenes::prefabs {
namespace {

using engine::AnimationClip;

constexpr const char* kHurtState = "Hurt";
constexpr const char* kThrowState = "Throw";
constexpr const char* kGrabbedState = "Grabbed";
constexpr const char* kSmokeState = "Smoke";

// The figure, its animator and the spawn smoke that the host's Thin and its proxy share.
void buildThinFigure(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
                     const std::shared_ptr<const engine::AnimatorController>& smokePuff) {
    root.transform().setPosition(kNetworkThinAt);
    root.addComponent<engine::SpriteRenderer>().setLook("Thin");
    root.addComponent<engine::Animator>().setController(controller);
    // The child must carry the name kThinSmoke, because the Smoke state's clip switches it on by
    // that name.
    addSpawnSmoke(root, kThinSmoke, "SpawnSmoke", smokePuff);
}

void buildLocalThin(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
                    const std::shared_ptr<const engine::AnimatorController>& smokePuff) {
    addEnemyBody(root, game::LocalThin::kValues);
    buildThinFigure(root, controller, smokePuff);
    auto& thin = root.addComponent<game::LocalThin>();
    thin.name = "Thin";
    thin.currentEnergy = 100;
    thin.playerbulletSF = "thinHurtHit";
    thin.playerhitSf = "thinHurtHit";
    thin.thinsword = "thinSwordSwing";
    thin.drawthinSword = "thinSwordDraw";
    thin.thindeadsf = "thinDeath";
}

// Moved only by the host's reports: a body that physics does not move, which heroes and bullets
// still meet.
void buildProxy(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
                const std::shared_ptr<const engine::AnimatorController>& smokePuff) {
    // The values are the same as for the host's own Thin, so both phones build the body from one
    // set of numbers; the kinematic type then replaces the one addEnemyBody chose.
    addEnemyBody(root, game::LocalThin::kValues).setBodyType(engine::BodyType::Kinematic);
    buildThinFigure(root, controller, smokePuff);
    root.addComponent<game::NetThin>();
}

}  // namespace

// Trigger and bool names for hurt, throw and grab are read from LocalThin's values, so renaming
// one there renames it here too.
std::shared_ptr<const engine::AnimatorController> networkThinController() {
    const game::EnemyValues& values = game::LocalThin::kValues;
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"smoke", game::kThinAttackTrigger, values.hurtTrigger, values.throwTrigger})
        c->addTrigger(trigger);
    c->addBool(values.grabbedBool);
    c->addFloat(game::kThinRunFloat);

    const char* idle = game::kThinIdleState;
    const char* run = game::kThinRunState;
    const char* attack = game::kThinAttackState;
    c->addState(idle, AnimationClip(1.0f, true));
    c->addState(run, AnimationClip(0.6f, true));
    // A clip of no length: its one action fires on entry, and the exit transition below then leads
    // back to idle.
    AnimationClip smoke(0, false);
    smoke.addAction(0, kThinSmoke, engine::activeKey(true));
    c->addState(kSmokeState, smoke);
    AnimationClip strike(0.6f, false);
    // The long blade shows from 0.25 s to 0.45 s, and the last 0.15 s of the 0.6 s clip is back in
    // the standing look.
    strike.addAction(0.25f, "", lookKey("ThinStrike")).addAction(0.45f, "", lookKey("Thin"));
    c->addState(attack, strike);
    c->addState(kHurtState, AnimationClip(0.3f, false));
    c->addState(kThrowState, AnimationClip(0.5f, false));
    c->addState(kGrabbedState, AnimationClip(0.5f, true));
    // A strike cut short at 0.3 s never reaches its own action at 0.45 s; this default restores
    // the standing look for the state that follows.
    c->addDefaultAction("", lookKey("Thin"));

    // Throw and Smoke are left out, so neither can be cut short by a hurt or a throw. Hurt is in
    // the list and can start over.
    for (const char* from : {idle, run, attack, kHurtState, kGrabbedState}) {
        c->addTransition(from, kThrowState).ifTrigger(values.throwTrigger);
        c->addTransition(from, kHurtState).ifTrigger(values.hurtTrigger);
    }
    // A Thin grabbed during Hurt or Throw first finishes that clip, reaches idle and goes on to
    // Grabbed if the bool is still set.
    for (const char* from : {idle, run, attack}) c->addTransition(from, kGrabbedState).ifTrue(values.grabbedBool);
    c->addTransition(kGrabbedState, idle).ifFalse(values.grabbedBool);
    for (const char* from : {idle, run}) {
        c->addTransition(from, kSmokeState).ifTrigger("smoke");
        c->addTransition(from, attack).ifTrigger(game::kThinAttackTrigger);
    }
    // At exactly 0.5 neither of these two transitions holds, so the Thin stays in the state it is
    // in.
    c->addTransition(idle, run).ifGreater(game::kThinRunFloat, 0.5f);
    c->addTransition(run, idle).ifLess(game::kThinRunFloat, 0.5f);
    for (const char* from : {kSmokeState, attack, kHurtState, kThrowState}) c->addTransition(from, idle).exitTime(1.0f);
    return c;
}

void registerNetworkThin() {
    auto controller = networkThinController();
    auto smoke = puffController(0.5f);
    // Captured by value: the shared pointers keep both controllers alive after this function has
    // returned.
    engine::Templates::define(kNetworkThin, "Thin", [controller, smoke](engine::GameObject& root) {
        buildLocalThin(root, controller, smoke);
    });
    engine::Templates::define(kNetworkThinProxy, "NetworkEnemy", [controller, smoke](engine::GameObject& root) {
        buildProxy(root, controller, smoke);
    });
    defineDeathEffect(kNetworkThinDeathFx, "ThinDeathFx", 0.8f);
}

}  // namespace scenes::prefabs
