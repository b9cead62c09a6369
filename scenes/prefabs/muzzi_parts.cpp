// What the Muzzi templates share: their figure, standing and lying, their sight area and
// markers, and the one death effect of the family.
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/prefabs/enemy_parts.h"
#include "scenes/prefabs/muzzis.h"

namespace scenes::prefabs {

using engine::Color;
using engine::Shape;

namespace {
// The full height, unlike the sight's width, which is passed around as a half.
constexpr float kSightHeight = 3.0f;
constexpr float kSmokeSeconds = 0.5f;
constexpr float kDeathFxSeconds = 0.8f;

// How far below the pivot the feet are, in the template's own units.
float feetDepth(const game::EnemyValues& values) { return values.hitBoxSize.y / 2 - values.hitBoxOffset.y; }
}  // namespace

// Shapes are listed from back to front: the belly after the body, the pupil after the eye, and the
// held things last. Legs and feet are placed from the hit box, while the torso and head sit at
// fixed heights around the pivot, so a much deeper hit box would draw the legs apart from the
// body.
std::vector<Shape> muzziStanding(const MuzziColours& c, const game::EnemyValues& values, const std::vector<Shape>& held) {
    // The legs are the body colour at 60 percent: a green of 0.65 becomes 0.39.
    const Color dark{c.body.r * 0.6f, c.body.g * 0.6f, c.body.b * 0.6f, 1}, pupil{0.08f, 0.06f, 0.06f, 1};
    // Negative because the feet are below the pivot. A hit box 2 high with an offset of -0.2, for
    // instance, gives a depth of 1 + 0.2 = 1.2, so the feet are at -1.2.
    const float feet = -feetDepth(values);
    std::vector<Shape> shapes = {
        Shape::rect({-0.16f, feet + 0.22f}, {0.14f, 0.44f}, dark),
        Shape::rect({0.1f, feet + 0.22f}, {0.14f, 0.44f}, dark),
        Shape::ellipse({-0.16f, feet + 0.04f}, {0.28f, 0.1f}, dark),
        Shape::ellipse({0.08f, feet + 0.04f}, {0.28f, 0.1f}, dark),
        Shape::ellipse({-0.03f, -0.5f}, {0.78f, 1.25f}, c.body),
        Shape::ellipse({-0.1f, -0.6f}, {0.42f, 0.7f}, c.belly),
        Shape::circle({-0.03f, 0.36f}, 0.34f, c.body),
        Shape::circle({-0.17f, 0.42f}, 0.1f, c.eye),
        Shape::circle({-0.2f, 0.42f}, 0.045f, pupil),
        Shape::line({-0.3f, 0.24f}, {-0.12f, 0.2f}, 0.04f, pupil),
    };
    shapes.insert(shapes.end(), held.begin(), held.end());
    return shapes;
}

std::vector<Shape> muzziLying(const MuzziColours& c, const game::EnemyValues& values) {
    // The same level as the standing feet, so changing to the dead look puts the body on the
    // ground without moving the root. All the heights below count up from it.
    const float floor = -feetDepth(values);
    return {Shape::ellipse({0.05f, floor + 0.2f}, {1.3f, 0.42f}, c.body),
            Shape::ellipse({0.05f, floor + 0.3f}, {0.7f, 0.2f}, c.belly),
            Shape::circle({-0.75f, floor + 0.25f}, 0.26f, c.body),
            Shape::line({-0.84f, floor + 0.3f}, {-0.72f, floor + 0.2f}, 0.04f, {0.08f, 0.06f, 0.06f, 1}),
            Shape::line({-0.84f, floor + 0.2f}, {-0.72f, floor + 0.3f}, 0.04f, {0.08f, 0.06f, 0.06f, 1})};
}

// Sets up what the three kinds have in common. The caller adds its own component to the root and
// its sight component to the returned child.
engine::GameObject& buildMuzziBody(engine::GameObject& root, const game::EnemyValues& values, const char* look,
                                   const std::shared_ptr<const engine::AnimatorController>& controller,
                                   float unplacedX, float sightHalfWidth) {
    // Made on the first call and shared by every Muzzi of all three kinds, as the smoke lasts
    // equally long for each.
    static const auto puff = puffController(kSmokeSeconds);
    root.transform().setPosition({unplacedX, gameplay::kGroundTop + kEnemyStandHeight, 0});
    // One factor for both axes keeps the figure's proportions. The sight and the markers are
    // children of the root, so their positions are in the units before scaling.
    const float scale = standingScale(values);
    root.transform().setLocalScale({scale, scale});
    addEnemyBody(root, values);
    root.addComponent<engine::SpriteRenderer>().setLook(look);
    root.addComponent<engine::Animator>().setController(controller);
    addSpawnSmoke(root, kMuzziSmoke, "MuzziSpawnSmoke", puff);
    // Centred on the root, hence the doubling: the Yellow's 5.5 becomes an area 11 wide and 3
    // high.
    return enemyArea(root, "Sight", nullptr, {0, 0}, {2 * sightHalfWidth, kSightHeight});
}

// The marker is created in the root's scene, so the root must already be in one. The position is
// local to the root.
engine::GameObject& addMarker(engine::GameObject& root, const char* name, engine::Vec2 at) {
    engine::GameObject& marker = root.scene().create(name, &root);
    marker.transform().setLocalPosition({at.x, at.y, 0});
    return marker;
}

// Registers the whole family in one call. The smoke look is shared, so it is defined here and not
// in the three files; its name has to match the one buildMuzziBody gives to addSpawnSmoke.
void registerMuzzis() {
    engine::Looks::define("MuzziSpawnSmoke",
                          {Shape::ellipse({0.1f, -1.15f}, {1.5f, 0.6f}, {0.78f, 0.76f, 0.7f, 0.8f}),
                           Shape::ellipse({-0.25f, -0.75f}, {0.9f, 0.8f}, {0.86f, 0.85f, 0.8f, 0.7f}),
                           Shape::ellipse({0.4f, -0.6f}, {0.8f, 1.0f}, {0.82f, 0.8f, 0.76f, 0.7f})});
    registerMuzziYellow();
    registerMuzziGreen();
    registerMuzziHell();
    engine::Looks::define("MuzziDeathFx",
                          {Shape::ellipse({0, -0.8f}, {1.7f, 1.3f}, {0.95f, 0.55f, 0.1f, 0.7f}),
                           Shape::ellipse({0, -0.6f}, {1.0f, 0.9f}, {1.0f, 0.85f, 0.3f, 0.75f}),
                           Shape::circle({-0.5f, 0.1f}, 0.18f, {1.0f, 0.95f, 0.6f, 0.7f}),
                           Shape::circle({0.55f, -0.1f}, 0.14f, {1.0f, 0.95f, 0.6f, 0.7f})});
    // The effect finds its look by name, so this name has to match the look defined just above.
    defineDeathEffect("EFmuzzideath", "MuzziDeathFx", kDeathFxSeconds);
}

}  // namespace scenes::prefabs
