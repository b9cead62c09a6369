#include "scenes/prefabs/thin.h"

#include "actors/enemies/thin_enemy.h"
#include "engine/core/engine.h"
#include "engine/render/looks.h"
#include "scenes/prefabs/enemy_parts.h"

#include <memory>

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// Where a copy stands when nobody places it (a script's "activate Thin"): right of the treasure
// box.
constexpr float kUnplacedX = 6;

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
    engine::Looks::define("ThinDeathFx", {Shape::ellipse({0, -0.8f}, {1.6f, 1.2f}, {0.35f, 0.1f, 0.4f, 0.75f}),
                                          Shape::ellipse({0, -0.6f}, {0.9f, 0.8f}, {0.7f, 0.4f, 0.8f, 0.7f})});
}

void buildThin(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller) {
    buildEnemyBody(root, game::ThinEnemy::kValues, "Thin", controller, kUnplacedX);
    auto& thin = root.addComponent<game::ThinEnemy>();
    thin.playerbulletSF = "thinHurtHit";
    thin.thinsword = "thinSwordSwing";
    thin.drawthinSword = "thinSwordDraw";
    thin.thindeadsf = "thinDeath";

    // Long enough to reach a hero at the far end of the attack range.
    addStrikeArea(root, kThinSword, "thinhits", {-0.95f, -0.45f}, {1.1f, 0.6f});

    addSpawnSmoke(root);
}

}  // namespace

void registerThin() {
    defineThinLooks();
    auto thin = thinController();
    engine::Templates::define("Thin", "Thin", [thin](engine::GameObject& root) { buildThin(root, thin); });
    defineDeathEffect("EFthindeath", "ThinDeathFx", 0.8f);
}

}  // namespace scenes::prefabs
