#include "scenes/prefabs/enemy_parts.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "services/physics_layers.h"

namespace scenes::prefabs {
namespace {
constexpr float kSmokeSeconds = 0.5f;
constexpr float kLyingHeight = 0.25f;
constexpr float kLyingWidth = 1.9f;
}  // namespace

void defineEnemyPartLooks() {
    using engine::Shape;
    engine::Looks::define(kSpawnSmoke, {Shape::ellipse({0.1f, -1.1f}, {1.4f, 0.6f}, {0.75f, 0.75f, 0.78f, 0.8f}),
                                        Shape::ellipse({-0.2f, -0.7f}, {0.8f, 0.8f}, {0.85f, 0.85f, 0.88f, 0.7f}),
                                        Shape::ellipse({0.4f, -0.6f}, {0.7f, 0.9f}, {0.8f, 0.8f, 0.83f, 0.7f})});
}

void buildEnemyBody(engine::GameObject& root, const game::EnemyValues& values, const char* look,
                    const std::shared_ptr<const engine::AnimatorController>& controller, float unplacedX) {
    root.transform().setPosition({unplacedX, gameplay::kGroundTop + standHeight(values), 0});
    root.setLayer(game::layers::kEnemy);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setLinearDamping(1.5f);
    auto& hitBox = root.addComponent<engine::BoxCollider>();
    hitBox.setOffset(values.hitBoxOffset);
    hitBox.setSize(values.hitBoxSize);
    root.addComponent<engine::SpriteRenderer>().setLook(look);
    root.addComponent<engine::Animator>().setController(controller);
}

void addSpawnSmoke(engine::GameObject& root) {
    static const auto puff = puffController(kSmokeSeconds);
    engine::GameObject& smoke = root.scene().create(kSpawnSmoke, &root);
    smoke.addComponent<engine::SpriteRenderer>().setLook(kSpawnSmoke);
    smoke.addComponent<engine::Animator>().setController(puff);
    smoke.setActive(false);
}

engine::GameObject& addStrikeArea(engine::GameObject& root, const char* name, const char* tag, engine::Vec2 offset,
                                  engine::Vec2 size) {
    engine::GameObject& strike = root.scene().create(name, &root);
    strike.setTag(tag);
    strike.setLayer(game::layers::kEnemy);
    auto& area = strike.addComponent<engine::BoxCollider>();
    area.setTrigger(true);
    area.setOffset(offset);
    area.setSize(size);
    area.setEnabled(false);
    return strike;
}

void defineDeathEffect(const char* tag, const char* look, float seconds) {
    auto puff = puffController(seconds);
    engine::Templates::define(tag, tag, [puff, look](engine::GameObject& root) {
        root.addComponent<engine::SpriteRenderer>().setLook(look);
        root.addComponent<engine::Animator>().setController(puff);
    });
}

float standHeight(const game::EnemyValues& values) { return values.hitBoxSize.y / 2 - values.hitBoxOffset.y; }

BoxShape lyingHitBox(const game::EnemyValues& values) {
    const float bottom = -standHeight(values);
    return {{values.hitBoxOffset.x, bottom + kLyingHeight / 2}, {kLyingWidth, kLyingHeight}};
}

engine::KeyAction lookKey(const char* look) {
    return [look](engine::GameObject& target) {
        if (auto* sprite = target.getComponent<engine::SpriteRenderer>()) sprite->setLook(look);
    };
}

engine::KeyAction dropTriggerKey(const char* trigger) {
    return [trigger](engine::GameObject& target) {
        if (auto* animator = target.getComponent<engine::Animator>()) animator->resetTrigger(trigger);
    };
}

std::shared_ptr<const engine::AnimatorController> puffController(float seconds) {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip puff(seconds, false);
    puff.addAction(seconds, "", engine::activeKey(false));
    c->addState("Puff", puff);
    return c;
}

}  // namespace scenes::prefabs
