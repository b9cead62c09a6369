// The vulture that patrols high over the level: its body, look and wing clip, the turning areas
// at either end of its flight ("VpointA" right, "VpointB" left) and the "VAttackArea" across its
// path, all on a layer of their own, so nothing else in the level feels them.
#include "scenes/gameplay/gameplay_builder.h"

#include "actors/enemies/vulture.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/prefabs/enemy_parts.h"
#include "services/physics_layers.h"

#include <memory>

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::Vec2;

// High in the sky, above the bat clouds and every jump, below the wave display and the bars.
constexpr float kFlightY = 2.7f;
constexpr float kRightTurn = 11.0f, kLeftTurn = -20.0f;  // inside the end walls
constexpr float kAttackAreaX = -6.0f;
constexpr Vec2 kAttackAreaSize{3.0f, 2.0f};
// Drag d lets the vulture coast 10 / d units once it stops steering: far past the attack area.
constexpr float kDrag = 0.2f;

void defineLooks() {
    const Color feathers{0.16f, 0.12f, 0.1f, 1}, ruff{0.85f, 0.82f, 0.75f, 1}, head{0.85f, 0.45f, 0.45f, 1},
        beak{0.95f, 0.8f, 0.3f, 1};
    // Drawn facing -x.
    auto bird = [&](float wingTip) {
        return std::vector<Shape>{
            Shape::polygon({{-0.1f, 0.05f}, {0.5f, wingTip}, {0.9f, wingTip - 0.05f}, {0.35f, -0.05f}}, feathers),
            Shape::ellipse({0.05f, 0}, {0.9f, 0.34f}, feathers),
            Shape::polygon({{0.45f, 0.02f}, {0.8f, 0.12f}, {0.8f, -0.1f}}, feathers),  // tail
            Shape::circle({-0.38f, 0.08f}, 0.12f, ruff),
            Shape::circle({-0.5f, 0.14f}, 0.09f, head),
            Shape::polygon({{-0.58f, 0.16f}, {-0.72f, 0.1f}, {-0.58f, 0.08f}}, beak),
        };
    };
    engine::Looks::define("VultureUp", bird(0.55f));
    engine::Looks::define("VultureDown", bird(-0.4f));
}

std::shared_ptr<const engine::AnimatorController> wingClip() {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip flap(0.6f, true);
    flap.addAction(0, "", prefabs::lookKey("VultureUp")).addAction(0.3f, "", prefabs::lookKey("VultureDown"));
    c->addState("Fly", flap);
    return c;
}

GameObject& zone(engine::Scene& scene, const char* name, float x, Vec2 size) {
    GameObject& object = scene.create(name);
    object.setTag(name);
    object.setLayer(game::layers::kVulture);
    object.transform().setPosition({x, kFlightY, 0});
    auto& shape = object.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setSize(size);
    return object;
}

}  // namespace

void buildVulture(engine::Scene& scene, GamePlayParts&) {
    defineLooks();
    zone(scene, "VpointA", kRightTurn, {0.5f, 2.0f});
    zone(scene, "VpointB", kLeftTurn, {0.5f, 2.0f});
    zone(scene, "VAttackArea", kAttackAreaX, kAttackAreaSize);

    // It starts between the turning points and sets off toward -x.
    GameObject& bird = scene.create("vulture");
    bird.setLayer(game::layers::kVulture);
    bird.transform().setPosition({4, kFlightY, 0});
    auto& body = bird.addComponent<engine::Rigidbody>();
    body.setGravityScale(0);  // the patrol keeps whatever vertical velocity there is
    body.setFreezeRotation(true);
    body.setLinearDamping(kDrag);
    bird.addComponent<engine::BoxCollider>().setSize({1.2f, 0.4f});
    auto& look = bird.addComponent<engine::SpriteRenderer>();
    look.setLook("VultureUp");
    look.setSortingOrder(-20);  // behind the fight, in front of the sky and hills
    bird.addComponent<engine::Animator>().setController(wingClip());
    bird.addComponent<game::vulture>();
}

}  // namespace scenes::gameplay
