#include "scenes/prefabs/fat.h"

#include "actors/enemies/fat_enemy.h"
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

// Where a copy stands when nobody places it (a script's "activate Fat"): on the level's ground
// (its top is at y = -3), right of the treasure box.
constexpr engine::Vec3 kUnplacedAt{7, -3.0f + kEnemyStandHeight, 0};
constexpr float kMass = 3;

// A squat orange ogre with a huge belly and a long-shafted spiked mace (held toward -x, the
// authored facing); wider than the hero, and nothing like it or Thin.
void defineFatLooks() {
    const Color tunic{0.78f, 0.45f, 0.16f, 1}, skin{0.86f, 0.63f, 0.5f, 1}, trousers{0.32f, 0.22f, 0.14f, 1},
        belt{0.2f, 0.12f, 0.08f, 1}, eye{0.1f, 0.1f, 0.1f, 1}, wood{0.45f, 0.28f, 0.12f, 1},
        iron{0.5f, 0.5f, 0.56f, 1};
    auto mace = [&](Vec2 hand, Vec2 head) {
        return std::vector<Shape>{Shape::line(hand, head, 0.1f, wood), Shape::circle(head, 0.24f, iron),
                                  Shape::polygon({{head.x - 0.34f, head.y}, {head.x, head.y + 0.1f}, {head.x, head.y - 0.1f}}, iron),
                                  Shape::polygon({{head.x, head.y + 0.34f}, {head.x - 0.1f, head.y}, {head.x + 0.1f, head.y}}, iron)};
    };
    auto figure = [&](float bellyX, std::vector<Shape> arm) {
        std::vector<Shape> shapes = {
            Shape::rect({-0.55f, -2.9f}, {0.5f, 0.78f}, trousers), Shape::rect({0.25f, -2.9f}, {0.5f, 0.78f}, trousers),
            Shape::ellipse({-0.7f, -3.2f}, {0.7f, 0.2f}, belt),     Shape::ellipse({0.1f, -3.2f}, {0.7f, 0.2f}, belt),
            Shape::rect({-0.13f, -0.6f}, {1.5f, 1.0f}, tunic),      Shape::ellipse({bellyX, -1.75f}, {1.8f, 1.9f}, tunic),
            Shape::rect({bellyX, -1.45f}, {1.7f, 0.14f}, belt),     Shape::circle({-0.25f, 0.18f}, 0.36f, skin),
            Shape::circle({-0.47f, 0.26f}, 0.06f, eye),             Shape::line({-0.55f, 0.02f}, {-0.3f, 0.0f}, 0.04f, eye),
        };
        shapes.insert(shapes.end(), arm.begin(), arm.end());
        return shapes;
    };
    auto raised = mace({-0.95f, -0.2f}, {-1.1f, 1.2f});
    raised.insert(raised.begin(), Shape::line({-0.45f, -0.55f}, {-0.95f, -0.2f}, 0.24f, skin));
    // Swung down in front, where the mace area reaches.
    auto down = mace({-1.5f, -1.2f}, {-4.4f, -2.8f});
    down.insert(down.begin(), Shape::line({-0.45f, -0.6f}, {-1.5f, -1.2f}, 0.24f, skin));
    engine::Looks::define("Fat", figure(-0.2f, raised));
    engine::Looks::define("FatMaceDown", figure(-0.2f, down));
    engine::Looks::define("FatStomach", figure(-1.0f, raised));

    const Vec2 lying = kFatDeadHitBoxOffset;
    auto lyingFigure = [&](float bellyHeight) {
        std::vector<Shape> shapes = {Shape::rect(lying, {kFatDeadHitBoxSize.x - 0.4f, kFatDeadHitBoxSize.y}, tunic),
                                     Shape::ellipse({lying.x + 0.2f, lying.y + bellyHeight / 2 - 0.2f}, {1.7f, bellyHeight}, tunic),
                                     Shape::rect({lying.x + 1.55f, lying.y - 0.1f}, {0.6f, 0.5f}, trousers),
                                     Shape::circle({lying.x - 1.5f, lying.y}, 0.34f, skin),
                                     Shape::line({lying.x - 1.6f, lying.y + 0.05f}, {lying.x - 1.4f, lying.y + 0.05f}, 0.04f, eye)};
        auto dropped = mace({lying.x - 0.6f, lying.y - 0.3f}, {lying.x - 2.1f, lying.y - 0.2f});
        shapes.insert(shapes.end(), dropped.begin(), dropped.end());
        return shapes;
    };
    engine::Looks::define("FatDead", lyingFigure(1.1f));
    // The belly bounces up under a hero who touches the dead body.
    engine::Looks::define("FatSpring", lyingFigure(1.7f));
    // The effect is an object of its own, in the level's units.
    engine::Looks::define("FatDeathFx", {Shape::ellipse({0, -0.8f}, {1.8f, 1.3f}, {0.6f, 0.35f, 0.12f, 0.7f}),
                                         Shape::ellipse({0, -0.65f}, {1.0f, 0.9f}, {0.95f, 0.7f, 0.35f, 0.7f})});
    engine::Looks::define("FatSpawnSmoke", {Shape::ellipse({-0.1f, -2.9f}, {2.8f, 1.0f}, {0.75f, 0.75f, 0.78f, 0.8f}),
                                            Shape::ellipse({-0.6f, -2.2f}, {1.6f, 1.6f}, {0.85f, 0.85f, 0.88f, 0.7f}),
                                            Shape::ellipse({0.4f, -1.9f}, {1.4f, 1.8f}, {0.8f, 0.8f, 0.83f, 0.7f})});
}

void buildFat(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
              const std::shared_ptr<const engine::AnimatorController>& smokePuff) {
    const game::EnemyValues& values = game::FatEnemy::kValues;
    root.transform().setPosition(kUnplacedAt);
    const float scale = standingScale(values);
    root.transform().setLocalScale({scale, scale});
    addEnemyBody(root, values).setMass(kMass);
    root.addComponent<engine::SpriteRenderer>().setLook("Fat");
    root.addComponent<engine::Animator>().setController(controller);
    auto& fat = root.addComponent<game::FatEnemy>();
    fat.fatmacemoves = "fatMaceSwing";
    fat.macehitground = "fatMaceGround";
    fat.PlayerBulletHits = "fatStoneHit";
    fat.fatlanding = "fatLanding";
    fat.fatyell = "fatYell";
    fat.fatFalls = "fatFall";
    fat.fatstomachspring = "fatSpring";

    // Down to the ground in front, where the mace lands: it reaches a hero at the far end of the
    // attack range (2 in the level's units), and the treasure box.
    enemyArea(root, kFatMace, "fathits", {-3.1f, -1.9f}, {4.2f, 2.8f}).getComponent<engine::BoxCollider>()->setEnabled(false);
    // The lunge reaches a hero within the stomach's range (1.3).
    engine::GameObject& stomach = enemyArea(root, kFatStomach, "fathits", {-2.3f, -1.75f}, {2.6f, 1.8f});
    stomach.setActive(false);
    fat.stomachCol = &stomach;
    const Vec2 margin{2 * kFatBodyMargin, 2 * kFatBodyMargin};
    enemyArea(root, kFatBody, nullptr, values.hitBoxOffset, values.hitBoxSize + margin).addComponent<game::FatBodyArea>();
    addSpawnSmoke(root, kFatSmoke, "FatSpawnSmoke", smokePuff);
}

}  // namespace

void registerFat() {
    defineFatLooks();
    auto fat = fatController();
    auto smoke = puffController(0.6f);
    engine::Templates::define("Fat", "Fat", [fat, smoke](engine::GameObject& root) { buildFat(root, fat, smoke); });
    defineDeathEffect("EFfatdeath", "FatDeathFx", 0.9f);
}

}  // namespace scenes::prefabs
