#include "scenes/prefabs/thin.h"

#include "actors/enemies/multi_off_thin.h"
#include "actors/enemies/thin_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/prefabs/enemy_parts.h"
#include "services/physics_layers.h"

#include <memory>

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// Where a copy stands when nobody places it (a script's "activate Thin"): on the level's
// ground, right of the treasure box.
constexpr engine::Vec3 kUnplacedAt{6, -1.62f, 0};

// A gaunt purple figure with a pale head and red eyes, sword held forward (toward -x, the
// authored facing); told apart from the hero at a glance.
void defineThinLooks() {
    const Color cloak{0.42f, 0.12f, 0.5f, 1}, legs{0.2f, 0.15f, 0.22f, 1}, skin{0.62f, 0.78f, 0.5f, 1},
        eye{0.95f, 0.1f, 0.1f, 1}, blade{0.82f, 0.82f, 0.88f, 1};
    auto figure = [&](std::vector<Shape> sword) {
        std::vector<Shape> shapes = {
            Shape::rect({0.03f, -1.15f}, {0.1f, 0.45f}, legs), Shape::rect({0.19f, -1.15f}, {0.1f, 0.45f}, legs),
            Shape::rect({0.1f, -0.5f}, {0.38f, 0.9f}, cloak),  Shape::circle({0.1f, 0.3f}, 0.22f, skin),
            Shape::circle({0.0f, 0.34f}, 0.045f, eye),
        };
        shapes.insert(shapes.end(), sword.begin(), sword.end());
        return shapes;
    };
    engine::Looks::define("Thin", figure({Shape::line({-0.05f, -0.55f}, {-0.6f, -0.05f}, 0.06f, blade)}));
    engine::Looks::define("ThinStrike", figure({Shape::line({-0.05f, -0.35f}, {-1.5f, -0.35f}, 0.07f, blade)}));
    engine::Looks::define("ThinDead", {Shape::rect(kDeadHitBoxOffset, kDeadHitBoxSize, cloak),
                                       Shape::circle({-0.85f, -1.2f}, 0.18f, skin),
                                       Shape::line({0.6f, -1.3f}, {1.3f, -1.35f}, 0.05f, blade)});
    engine::Looks::define("SpawnSmoke", {Shape::ellipse({0.1f, -1.1f}, {1.4f, 0.6f}, {0.75f, 0.75f, 0.78f, 0.8f}),
                                         Shape::ellipse({-0.2f, -0.7f}, {0.8f, 0.8f}, {0.85f, 0.85f, 0.88f, 0.7f}),
                                         Shape::ellipse({0.4f, -0.6f}, {0.7f, 0.9f}, {0.8f, 0.8f, 0.83f, 0.7f})});
    engine::Looks::define("ThinDeathFx", {Shape::ellipse({0, -0.8f}, {1.6f, 1.2f}, {0.35f, 0.1f, 0.4f, 0.75f}),
                                          Shape::ellipse({0, -0.6f}, {0.9f, 0.8f}, {0.7f, 0.4f, 0.8f, 0.7f})});
}

// The same figure for the single-player Thin and the two-player one; only the behaviour differs.
template <class Behaviour>
void buildThin(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
               const std::shared_ptr<const engine::AnimatorController>& smokePuff) {
    root.transform().setPosition(kUnplacedAt);
    addEnemyBody(root, Behaviour::kValues);
    root.addComponent<engine::SpriteRenderer>().setLook("Thin");
    root.addComponent<engine::Animator>().setController(controller);
    auto& thin = root.addComponent<Behaviour>();
    thin.playerbulletSF = "thinHurtHit";
    thin.thinsword = "thinSwordSwing";
    thin.drawthinSword = "thinSwordDraw";
    thin.thindeadsf = "thinDeath";

    // Long enough to reach a hero at the far end of the attack range.
    engine::GameObject& sword = enemyArea(root, kThinSword, "thinhits", {-0.95f, -0.45f}, {1.1f, 0.6f});
    sword.getComponent<engine::BoxCollider>()->setEnabled(false);
    addSpawnSmoke(root, kThinSmoke, "SpawnSmoke", smokePuff);

    // The treasure box's solid shape lets every enemy by but a Thin, which stops at it and
    // strikes it: this shape, the size of the standing hit box, is what the box's shape meets.
    engine::GameObject& stop = root.scene().create(kThinBoxStop, &root);
    stop.setLayer(game::layers::kBoxStop);
    auto& bumper = stop.addComponent<engine::BoxCollider>();
    bumper.setOffset(Behaviour::kValues.hitBoxOffset);
    bumper.setSize(Behaviour::kValues.hitBoxSize);
}

}  // namespace

void registerThin() {
    defineThinLooks();
    auto thin = thinController();
    auto smoke = puffController(0.5f);
    engine::Templates::define("Thin", "Thin", [thin, smoke](engine::GameObject& root) {
        buildThin<game::ThinEnemy>(root, thin, smoke);
    });
    engine::Templates::define(kMultiOffThin, "Thin", [thin, smoke](engine::GameObject& root) {
        buildThin<game::MultiOffThin>(root, thin, smoke);
    });
    defineDeathEffect("EFthindeath", "ThinDeathFx", 0.8f);
}

}  // namespace scenes::prefabs
