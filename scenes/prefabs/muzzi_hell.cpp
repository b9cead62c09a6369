// The Hell Muzzi's template ("MuzziHell"): body, hit box, the bow's marker, spawn smoke, sight,
// looks, clips and sounds. Its last arrow starts empty, which counts as an arrow gone.
#include "actors/enemies/muzzi_hell.h"
#include "engine/core/engine.h"
#include "scenes/prefabs/enemy_animator.h"
#include "scenes/prefabs/enemy_parts.h"
#include "scenes/prefabs/muzzis.h"

namespace scenes::prefabs {
namespace {

using engine::AnimationClip;
using engine::Shape;
using game::Muzzihell;

// Used as x for a copy that nothing places at a spawn point.
constexpr float kUnplacedX = 10;
// The middle of the bowstring at rest: the same x as the -0.55 given to archer() for the standing
// look, and the same height as the arrow.
constexpr engine::Vec2 kBowAt{-0.55f, -0.2f};
// Measured to one side, so the sight area is 20 wide.
constexpr float kSightHalfWidth = 10;
// A pass of the stance: the draw, the bow held, the arrow loosed, done; it repeats while the
// stance lasts.
constexpr float kArcherSeconds = 2.5f, kHoldAt = 0.5f, kLooseAt = 1.1f, kDoneAt = 1.4f;

const MuzziColours kColours{{0.6f, 0.12f, 0.1f, 1}, {0.85f, 0.35f, 0.2f, 1}, {1.0f, 0.85f, 0.1f, 1}};

// The dead look holds nothing, so the horns, which are part of the held shapes, are missing from
// it.
void defineHellLooks() {
    const game::EnemyValues& values = Muzzihell::kValues;
    const engine::Color horn{0.2f, 0.15f, 0.12f, 1}, bow{0.35f, 0.2f, 0.1f, 1}, string{0.85f, 0.85f, 0.8f, 1},
        shaft{0.35f, 0.2f, 0.1f, 1}, head{0.9f, 0.2f, 0.1f, 1};
    // Returns the shapes drawn over the body: horns, bow and string, plus an arrow when nocked.
    // The string is two lines meeting at (stringX, -0.2). At -0.55 they form one straight upright
    // line between the bow's ends, and at -0.15 the middle is pulled back by 0.4.
    auto archer = [&](float stringX, bool nocked) {
        std::vector<Shape> held = {Shape::polygon({{-0.2f, 0.6f}, {-0.12f, 0.95f}, {-0.05f, 0.62f}}, horn),
                                   Shape::polygon({{0.08f, 0.62f}, {0.16f, 0.95f}, {0.22f, 0.58f}}, horn),
                                   Shape::line({-0.55f, 0.3f}, {-0.7f, -0.2f}, 0.06f, bow),
                                   Shape::line({-0.7f, -0.2f}, {-0.55f, -0.7f}, 0.06f, bow),
                                   Shape::line({-0.55f, 0.3f}, {stringX, -0.2f}, 0.02f, string),
                                   Shape::line({stringX, -0.2f}, {-0.55f, -0.7f}, 0.02f, string)};
        if (nocked) {
            // The shaft runs from the string to a fixed front end at -0.85, so its drawn length
            // depends on stringX: 0.7 at the full draw of -0.15.
            held.push_back(Shape::line({stringX, -0.2f}, {-0.85f, -0.2f}, 0.04f, shaft));
            held.push_back(Shape::polygon({{-0.98f, -0.2f}, {-0.85f, -0.13f}, {-0.85f, -0.27f}}, head));
        }
        return held;
    };
    engine::Looks::define("MuzziHell", muzziStanding(kColours, values, archer(-0.55f, false)));
    engine::Looks::define("MuzziHellDraw", muzziStanding(kColours, values, archer(-0.15f, true)));
    engine::Looks::define("MuzziHellDead", muzziLying(kColours, values));
}

// Every clip but the one that sets a lock lifts it as it starts.
AnimationClip released(float length, bool loop) {
    // The 3 is the value the archer clip sends when a pass is done. Sending it at the start of
    // these clips closes a pass that was cut short at 0, 1 or 2.
    AnimationClip clip(length, loop);
    clip.addEvent(0, "MHdamagesAnim", 1).addEvent(0, "MHShootingEvent", 3);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> hellController() {
    // Closes any unfinished shot like the other clips, but holds MHdamagesAnim at 0 for its whole
    // 0.3 seconds, which is why released() is not used for it.
    AnimationClip hurt(0.3f, false);
    hurt.addEvent(0, "MHShootingEvent", 3).addEvent(0, "MHdamagesAnim", 0).addEvent(0.3f, "MHdamagesAnim", 1);
    EnemyAnimator animator(kMuzziSmoke, Muzzihell::kValues, "MuzziHell", released, std::move(hurt),
                           deathClip(released(1.0f, false), "MHdeadsf", "MuzziHellDead", Muzzihell::kValues));

    // MHShootingEvent steps through 0, 1, 2 and 3 at 0, 0.5, 1.1 and 1.4 seconds. The remaining
    // 1.1 seconds are a pause before the loop sends 0 again. The drawn look appears at 0.2, ahead
    // of the hold event, and goes back to the resting one at the moment of the 2, so the arrow
    // vanishes from the bow as that event is sent.
    AnimationClip archer(kArcherSeconds, true);
    archer.addEvent(0, "MHdamagesAnim", 1)
        .addEvent(0, "MHShootingEvent", 0)
        .addAction(0.2f, "", lookKey("MuzziHellDraw"))
        .addEvent(kHoldAt, "MHShootingEvent", 1)
        .addAction(kLooseAt, "", lookKey("MuzziHell"))
        .addEvent(kLooseAt, "MHShootingEvent", 2)
        .addEvent(kDoneAt, "MHShootingEvent", 3);
    animator.addHeldAction("Archer", archer, "MHArcher");
    return animator.link();
}

// MuzziHellSight goes on the sight child that buildMuzziBody returns, and Muzzihell on the root.
// The four sounds are given by name.
void buildHell(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller) {
    buildMuzziBody(root, Muzzihell::kValues, "MuzziHell", controller, kUnplacedX, kSightHalfWidth)
        .addComponent<game::MuzziHellSight>();
    auto& hell = root.addComponent<Muzzihell>();
    hell.MHarrow = "arrowLoose";
    hell.holdbow = "bowDraw";
    hell.playerbullet = "muzziHit";
    hell.MHdeadSF = "muzziHellDeath";
    // A plain pointer to a child of this root, so it is good only while that child exists.
    hell.MHellShootingpos = &addMarker(root, "MHellShootingpos", kBowAt);
}

}  // namespace

// One const controller is built here and shared by all copies, since the template's builder holds
// it through the captured shared_ptr.
void registerMuzziHell() {
    defineHellLooks();
    auto controller = hellController();
    engine::Templates::define("MuzziHell", "MuzziHell",
                              [controller](engine::GameObject& root) { buildHell(root, controller); });
}

}  // namespace scenes::prefabs
