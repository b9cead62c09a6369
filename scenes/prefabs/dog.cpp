#include "scenes/prefabs/dog.h"

#include "actors/enemies/dog.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/prefabs/enemy_parts.h"

#include <memory>

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// Where a copy stands when nobody places it (a script's "activate Dog"): on the level's ground
// (its top is at y = -3), right of the treasure box.
constexpr engine::Vec3 kUnplacedAt{5, -3.0f + kEnemyStandHeight, 0};
// An impulse of 40 throws a body of this mass at 20 units per second, as fast as a thrown Thin.
constexpr float kMass = 2;

// A lean brown hound on four legs, head low toward -x (the authored facing), yellow-eyed; at
// its scale about as tall as the hero.
void defineDogLooks() {
    const Color coat{0.55f, 0.32f, 0.16f, 1}, dark{0.3f, 0.17f, 0.08f, 1}, muzzle{0.78f, 0.58f, 0.38f, 1},
        eye{1, 0.85f, 0.1f, 1}, nose{0.05f, 0.05f, 0.05f, 1}, teeth{0.95f, 0.95f, 0.9f, 1};
    auto dogWith = [&](std::vector<Shape> legs, Vec2 head, std::vector<Shape> mouth) {
        std::vector<Shape> shapes = std::move(legs);
        std::vector<Shape> rest = {
            Shape::line({0.27f, -0.35f}, {0.4f, -0.1f}, 0.05f, dark),  // tail
            Shape::ellipse({-0.08f, -0.4f}, {0.75f, 0.36f}, coat),
            Shape::line({-0.3f, -0.35f}, head, 0.14f, coat),  // neck
            Shape::circle(head, 0.16f, coat),
            Shape::polygon({{head.x + 0.06f, head.y + 0.12f}, {head.x + 0.14f, head.y + 0.2f}, {head.x + 0.14f, head.y}}, dark),
            Shape::circle({head.x - 0.05f, head.y + 0.04f}, 0.028f, eye),
        };
        shapes.insert(shapes.end(), rest.begin(), rest.end());
        shapes.insert(shapes.end(), mouth.begin(), mouth.end());
        return shapes;
    };
    auto standing = [&] {
        std::vector<Shape> legs;
        for (float x : {-0.42f, -0.26f, 0.1f, 0.24f}) legs.push_back(Shape::rect({x, -0.7f}, {0.08f, 0.33f}, dark));
        return legs;
    };
    auto running = [&] {
        return std::vector<Shape>{Shape::line({-0.34f, -0.5f}, {-0.55f, -0.84f}, 0.08f, dark),
                                  Shape::line({-0.3f, -0.5f}, {-0.12f, -0.84f}, 0.08f, dark),
                                  Shape::line({0.14f, -0.5f}, {-0.02f, -0.84f}, 0.08f, dark),
                                  Shape::line({0.18f, -0.5f}, {0.36f, -0.84f}, 0.08f, dark)};
    };
    auto closed = [&](Vec2 head) {
        return std::vector<Shape>{Shape::ellipse({head.x - 0.14f, head.y - 0.06f}, {0.22f, 0.11f}, muzzle),
                                  Shape::circle({head.x - 0.25f, head.y - 0.04f}, 0.03f, nose)};
    };
    const Vec2 head{-0.42f, -0.18f}, lunge{-0.52f, -0.24f};
    engine::Looks::define("Dog", dogWith(standing(), head, closed(head)));
    engine::Looks::define("DogRun", dogWith(running(), head, closed(head)));
    engine::Looks::define("DogBite",
                          dogWith(standing(), lunge,
                                  {Shape::ellipse({lunge.x - 0.17f, lunge.y + 0.02f}, {0.26f, 0.08f}, muzzle),
                                   Shape::line({lunge.x - 0.02f, lunge.y - 0.1f}, {lunge.x - 0.28f, lunge.y - 0.2f}, 0.06f, muzzle),
                                   Shape::line({lunge.x - 0.1f, lunge.y - 0.04f}, {lunge.x - 0.28f, lunge.y - 0.04f}, 0.03f, teeth)}));
    const Vec2 lying = kDogDeadHitBoxOffset;
    engine::Looks::define("DogDead", {Shape::ellipse(lying, {0.95f, 0.3f}, coat),
                                      Shape::circle({lying.x - 0.5f, lying.y - 0.02f}, 0.14f, coat),
                                      Shape::line({lying.x - 0.1f, lying.y + 0.1f}, {lying.x - 0.2f, lying.y + 0.3f}, 0.06f, dark),
                                      Shape::line({lying.x + 0.2f, lying.y + 0.1f}, {lying.x + 0.3f, lying.y + 0.3f}, 0.06f, dark),
                                      Shape::line({lying.x + 0.45f, lying.y}, {lying.x + 0.6f, lying.y + 0.1f}, 0.05f, dark)});
    // The effect is an object of its own, in the level's units.
    engine::Looks::define("DogDeathFx", {Shape::ellipse({0, -0.7f}, {1.8f, 1.1f}, {0.3f, 0.18f, 0.1f, 0.75f}),
                                         Shape::ellipse({0, -0.6f}, {1.0f, 0.7f}, {0.65f, 0.45f, 0.3f, 0.7f})});
    engine::Looks::define("DogSpawnSmoke", {Shape::ellipse({-0.1f, -0.7f}, {1.3f, 0.5f}, {0.75f, 0.75f, 0.78f, 0.8f}),
                                            Shape::ellipse({-0.3f, -0.4f}, {0.7f, 0.7f}, {0.85f, 0.85f, 0.88f, 0.7f}),
                                            Shape::ellipse({0.2f, -0.35f}, {0.6f, 0.7f}, {0.8f, 0.8f, 0.83f, 0.7f})});
}

void buildDog(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
              const std::shared_ptr<const engine::AnimatorController>& smokePuff) {
    root.transform().setPosition(kUnplacedAt);
    const float scale = standingScale(game::dog::kValues);
    root.transform().setLocalScale({scale, scale});
    addEnemyBody(root, game::dog::kValues).setMass(kMass);
    root.addComponent<engine::SpriteRenderer>().setLook("Dog");
    root.addComponent<engine::Animator>().setController(controller);
    auto& hound = root.addComponent<game::dog>();
    hound.dogbarking = "dogBark";
    hound.bullethitssound = "dogHit";

    // The jaws reach a hero at the far end of the bite range (1.7 in the level's units).
    enemyArea(root, kDogBite, "doghits", {-0.8f, -0.4f}, {0.7f, 0.6f}).getComponent<engine::BoxCollider>()->setEnabled(false);
    // About as far ahead as the bite: the sight holds the dog in every frame whose physics step
    // finds the hero there and lets it creep on in the others, so a longer one would keep it
    // crawling short of a bite.
    enemyArea(root, kDogSight, nullptr, {-0.5f, -0.4f}, {0.7f, 0.8f}).addComponent<game::dogSight>();
    addSpawnSmoke(root, kDogSmoke, "DogSpawnSmoke", smokePuff);
}

}  // namespace

void registerDog() {
    defineDogLooks();
    auto controller = dogController();
    auto smoke = puffController(0.5f);
    engine::Templates::define("Dog", "Dog",
                              [controller, smoke](engine::GameObject& root) { buildDog(root, controller, smoke); });
    defineDeathEffect("EFdogdeath", "DogDeathFx", 0.8f);
}

}  // namespace scenes::prefabs
