// The Yellow Muzzi's template ("MuzziYellow"): body, hit box, the spinning finger's area, spawn
// smoke, sight, looks, clips and sounds.
#include "actors/enemies/muzzi_yellow.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "scenes/prefabs/enemy_animator.h"
#include "scenes/prefabs/enemy_parts.h"
#include "scenes/prefabs/muzzis.h"

namespace scenes::prefabs {
namespace {

using engine::AnimationClip;
using engine::Shape;
using game::MuzziYellow;

constexpr const char* kFinger = "MuzziFinger";
constexpr float kUnplacedX = 7;
// The finger's area is open in the middle of the spin, reaching past the body toward -x.
constexpr float kSpinSeconds = 0.5f, kFingerFrom = 0.1f, kFingerTo = 0.35f;
constexpr engine::Vec2 kFingerOffset{-0.75f, -0.6f}, kFingerSize{1.1f, 0.8f};
// Wide enough for the spin distance on either side.
constexpr float kSightHalfWidth = 5.5f;
// A little longer than the laugh routine, so the laughs asked for until it ends fall within it.
constexpr float kLaughSeconds = 1.05f;

const MuzziColours kColours{{0.95f, 0.8f, 0.15f, 1}, {1.0f, 0.93f, 0.55f, 1}, {1, 1, 1, 1}};

void defineYellowLooks() {
    const game::EnemyValues& values = MuzziYellow::kValues;
    const engine::Color arm{0.8f, 0.62f, 0.1f, 1}, blur{0.9f, 0.9f, 0.8f, 0.45f}, mouth{0.45f, 0.1f, 0.1f, 1};
    // One long finger pointing ahead.
    engine::Looks::define("MuzziYellow", muzziStanding(kColours, values,
                                                       {Shape::line({-0.25f, -0.35f}, {-0.6f, -0.2f}, 0.09f, arm),
                                                        Shape::line({-0.6f, -0.2f}, {-0.85f, -0.18f}, 0.05f, arm)}));
    engine::Looks::define("MuzziYellowSpin",
                          muzziStanding(kColours, values,
                                        {Shape::ellipse({-0.03f, -0.55f}, {1.9f, 0.28f}, blur),
                                         Shape::line({-0.3f, -0.55f}, {-1.2f, -0.6f}, 0.08f, arm),
                                         Shape::line({0.25f, -0.55f}, {0.95f, -0.5f}, 0.08f, arm)}));
    engine::Looks::define("MuzziYellowLaugh",
                          muzziStanding(kColours, values,
                                        {Shape::ellipse({-0.12f, 0.22f}, {0.26f, 0.18f}, mouth),
                                         Shape::line({-0.3f, -0.3f}, {-0.1f, -0.7f}, 0.09f, arm),
                                         Shape::line({0.25f, -0.3f}, {0.05f, -0.7f}, 0.09f, arm)}));
    engine::Looks::define("MuzziYellowDead", muzziLying(kColours, values));
}

AnimationClip released(float length, bool loop) {
    AnimationClip clip(length, loop);
    clip.addEvent(0, "laughAnim", 1);
    return clip;
}

// Every clip but the laugh lets the Yellow spin again as it starts, so a laugh cut short by a
// hurt, a throw or a grab never leaves it standing for good.
std::shared_ptr<const engine::AnimatorController> yellowController() {
    AnimationClip hurt = released(0.3f, false);
    hurt.addEvent(0, "MYisdamageAnim", 0).addEvent(0.3f, "MYisdamageAnim", 1);
    EnemyAnimator animator(kMuzziSmoke, MuzziYellow::kValues, "MuzziYellow", released, std::move(hurt),
                           deathClip(released(1.0f, false), "MYdeadsf", "MuzziYellowDead", MuzziYellow::kValues));

    AnimationClip spin = released(kSpinSeconds, false);
    spin.addAction(0, "", lookKey("MuzziYellowSpin"))
        .addAction(kFingerFrom, kFinger, engine::colliderEnabledKey(true))
        .addAction(kFingerTo, kFinger, engine::colliderEnabledKey(false))
        .addAction(kSpinSeconds, "", lookKey("MuzziYellow"));
    animator.addAction("Spin", spin);
    AnimationClip laugh(kLaughSeconds, false);
    laugh.addEvent(0, "laughAnim", 0)
        .addAction(0, "", lookKey("MuzziYellowLaugh"))
        // A spin asked for before the laugh is dropped, not struck as soon as it ends, and the
        // laughs asked for while it plays are this one.
        .addAction(0, "", dropTriggerKey("MYspins"))
        .addAction(kLaughSeconds, "", dropTriggerKey("MYlaugh"))
        .addEvent(kLaughSeconds, "laughAnim", 1);
    animator.addAction("Laugh", laugh);

    std::shared_ptr<engine::AnimatorController> c = animator.link();
    c->addDefaultAction(kFinger, engine::colliderEnabledKey(false));
    for (const char* from : {"Idle", "Run"}) c->addTransition(from, "Spin").ifTrigger("MYspins");
    for (const char* from : {"Idle", "Run", "Spin"}) c->addTransition(from, "Laugh").ifTrigger("MYlaugh");
    for (const char* from : {"Spin", "Laugh"}) c->addTransition(from, "Idle").exitTime(1.0f);
    return c;
}

void buildYellow(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller) {
    buildMuzziBody(root, MuzziYellow::kValues, "MuzziYellow", controller, kUnplacedX, kSightHalfWidth)
        .addComponent<game::MuzziYellowSight>();
    auto& yellow = root.addComponent<MuzziYellow>();
    yellow.muzzilaughsound = "muzziLaugh";
    yellow.bullethitssound = "muzziHit";
    yellow.muzzideadsound = "muzziYellowDeath";
    enemyArea(root, kFinger, "MuzziFinger", kFingerOffset, kFingerSize).getComponent<engine::BoxCollider>()->setEnabled(false);
}

}  // namespace

void registerMuzziYellow() {
    defineYellowLooks();
    auto controller = yellowController();
    engine::Templates::define("MuzziYellow", "MuzziYellow",
                              [controller](engine::GameObject& root) { buildYellow(root, controller); });
}

}  // namespace scenes::prefabs
