// The Green Muzzi's template ("MuzziGreen"): body, hit box, the sling's marker, spawn smoke,
// sight, looks, clips and sounds.
#include "actors/enemies/muzzi_green.h"
#include "engine/core/engine.h"
#include "scenes/prefabs/enemy_animator.h"
#include "scenes/prefabs/enemy_parts.h"
#include "scenes/prefabs/muzzis.h"

namespace scenes::prefabs {
namespace {

using engine::AnimationClip;
using engine::Shape;
using game::MuzziGreen;

// Used as x for a copy that nothing places at a spawn point.
constexpr float kUnplacedX = 12;
// Low enough that a stone flying level meets the hero standing on the same ground.
constexpr engine::Vec2 kSlingAt{-0.55f, -0.6f};
// Measured to one side: buildMuzziBody doubles it, so 12 makes a sight area 24 wide.
constexpr float kSightHalfWidth = 12;
// One stone a pass: the sling drawn, the stone loosed, the lock lifted before the next pass.
constexpr float kAttackSeconds = 1.6f, kDrawAt = 0.25f, kReleaseAt = 0.75f, kAttackDoneAt = 1.0f;

const MuzziColours kColours{{0.3f, 0.65f, 0.25f, 1}, {0.65f, 0.85f, 0.45f, 1}, {1.0f, 0.95f, 0.4f, 1}};

// The look names defined here are the ones the clips below switch to through lookKey, so a rename
// has to be made in both places.
void defineGreenLooks() {
    const game::EnemyValues& values = MuzziGreen::kValues;
    const engine::Color wood{0.45f, 0.3f, 0.15f, 1}, band{0.2f, 0.2f, 0.2f, 1}, stone{0.25f, 0.65f, 0.2f, 1};
    // Draws the fork and its two bands. Both bands end at (bandX, -0.5), so bandX alone decides
    // how far the sling is pulled: -0.72 leaves them slack beside the fork tips at -0.7 and -0.75,
    // and -0.15 pulls them 0.57 back toward the body.
    auto sling = [&](float bandX) {
        return std::vector<Shape>{Shape::line({-0.2f, -0.6f}, {-0.55f, -0.6f}, 0.06f, wood),
                                  Shape::line({-0.55f, -0.6f}, {-0.7f, -0.35f}, 0.05f, wood),
                                  Shape::line({-0.55f, -0.6f}, {-0.75f, -0.45f}, 0.05f, wood),
                                  Shape::line({-0.7f, -0.35f}, {bandX, -0.5f}, 0.025f, band),
                                  Shape::line({-0.75f, -0.45f}, {bandX, -0.5f}, 0.025f, band)};
    };
    engine::Looks::define("MuzziGreen", muzziStanding(kColours, values, sling(-0.72f)));
    // The stone is centred on the point where the drawn bands meet, so its x has to change
    // together with the -0.15 given here.
    std::vector<Shape> drawn = sling(-0.15f);
    drawn.push_back(Shape::circle({-0.15f, -0.5f}, 0.09f, stone));
    engine::Looks::define("MuzziGreenDraw", muzziStanding(kColours, values, drawn));
    engine::Looks::define("MuzziGreenDead", muzziLying(kColours, values));
}

// Every clip but the one that sets a lock lifts it as it starts.
AnimationClip released(float length, bool loop) {
    // MGAttackAnim goes back to 1 here because an attack cut off before kAttackDoneAt does not
    // reach its own event that lifts the lock.
    AnimationClip clip(length, loop);
    clip.addEvent(0, "MGAttackAnim", 1).addEvent(0, "MGisdamageAnim", 1);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> greenController() {
    // Built by hand because it sets MGisdamageAnim to 0 at its start, where released() would send
    // 1. The lock lifts at 0.3, the very end of the clip.
    AnimationClip hurt(0.3f, false);
    hurt.addEvent(0, "MGAttackAnim", 1).addEvent(0, "MGisdamageAnim", 0).addEvent(0.3f, "MGisdamageAnim", 1);
    EnemyAnimator animator(kMuzziSmoke, MuzziGreen::kValues, "MuzziGreen", released, std::move(hurt),
                           deathClip(released(1.0f, false), "MGdeadsf", "MuzziGreenDead", MuzziGreen::kValues));

    // MGAttackAnim is 0 from the start of a pass until 1.0, then 1 for the remaining 0.6 of the
    // 1.6 seconds, after which the loop locks it again. Each MHShootingEvent shares its time with
    // a look change, so the picture and the event stay in step. Move them together through kDrawAt
    // and kReleaseAt.
    AnimationClip attack(kAttackSeconds, true);
    attack.addEvent(0, "MGisdamageAnim", 1)
        .addEvent(0, "MGAttackAnim", 0)
        .addAction(kDrawAt, "", lookKey("MuzziGreenDraw"))
        .addEvent(kDrawAt, "MHShootingEvent", 0)
        .addAction(kReleaseAt, "", lookKey("MuzziGreen"))
        .addEvent(kReleaseAt, "MHShootingEvent", 1)
        .addEvent(kAttackDoneAt, "MGAttackAnim", 1);
    animator.addHeldAction("Attack", attack, "MgreeanAttack");
    return animator.link();
}

// The call to buildMuzziBody returns the sight child, not the root, so MuzziGreenSight lands on
// the child while MuzziGreen goes on the root.
void buildGreen(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller) {
    buildMuzziBody(root, MuzziGreen::kValues, "MuzziGreen", controller, kUnplacedX, kSightHalfWidth)
        .addComponent<game::MuzziGreenSight>();
    auto& green = root.addComponent<MuzziGreen>();
    green.MGdeadSF = "muzziGreenDeath";
    green.holdpalakhSF = "slingDraw";
    green.shootbulletSF = "slingShot";
    green.playerbulletSF = "muzziHit";
    // A plain pointer to a child of this same root. Its place, kSlingAt, is the point where the
    // sling's handle splits into the fork.
    green.MGShootingpos = &addMarker(root, "MGShootingpos", kSlingAt);
}

}  // namespace

// The controller is built once and captured by the template's builder, so every copy of the Green
// shares it. It is const, and nothing belonging to a single copy may be kept in it.
void registerMuzziGreen() {
    defineGreenLooks();
    auto controller = greenController();
    engine::Templates::define("MuzziGreen", "MuzziGreen",
                              [controller](engine::GameObject& root) { buildGreen(root, controller); });
}

}  // namespace scenes::prefabs
