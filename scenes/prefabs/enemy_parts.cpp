/*
 * Supplies the pieces enemy templates are put together from: the scale and solid body of the root,
 * its child areas and smoke, the pooled death effect, and the keys that clips run on their
 * targets. The spawn smoke and the death effect both rest on the puff controller, whose last key
 * switches the object off.
 */
#include "scenes/prefabs/enemy_parts.h"

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "services/physics_layers.h"

namespace scenes::prefabs {

namespace {
constexpr float kEnemyDrag = 1.5f;
constexpr float kLyingHeight = 0.25f;
constexpr float kLyingWidth = 1.9f;
}  // namespace

// The divisor is how far the hit box's bottom edge lies below the pivot, and must be above zero.
// With height 2 and offset -0.5 that is 1 + 0.5 = 1.5, so the scale is 1.378 / 1.5, about 0.92.
float standingScale(const game::EnemyValues& values) {
    return kEnemyStandHeight / (values.hitBoxSize.y / 2 - values.hitBoxOffset.y);
}

engine::Rigidbody& addEnemyBody(engine::GameObject& root, const game::EnemyValues& values) {
    root.setLayer(game::layers::kEnemy);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setLinearDamping(kEnemyDrag);
    auto& hitBox = root.addComponent<engine::BoxCollider>();
    hitBox.setOffset(values.hitBoxOffset);
    hitBox.setSize(values.hitBoxSize);
    return body;
}

// Nothing here shuts the area; a weapon's builder does that itself through the returned object, as
// Fat's does for its mace and stomach.
engine::GameObject& enemyArea(engine::GameObject& root, const char* name, const char* tag, engine::Vec2 offset,
                              engine::Vec2 size) {
    engine::GameObject& object = root.scene().create(name, &root);
    if (tag) object.setTag(tag);
    object.setLayer(game::layers::kEnemy);
    auto& shape = object.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setOffset(offset);
    shape.setSize(size);
    return object;
}

void addSpawnSmoke(engine::GameObject& root, const char* name, const char* look,
                   const std::shared_ptr<const engine::AnimatorController>& puff) {
    engine::GameObject& smoke = root.scene().create(name, &root);
    smoke.addComponent<engine::SpriteRenderer>().setLook(look);
    smoke.addComponent<engine::Animator>().setController(puff);
    smoke.setActive(false);
}

void defineDeathEffect(const char* tag, const char* look, float seconds) {
    auto puff = puffController(seconds);
    // One puff controller is shared by every copy. The look is captured as a pointer, not as text,
    // so it has to stay valid as long as the template; literals do.
    engine::Templates::define(tag, tag, [look, puff](engine::GameObject& root) {
        root.addComponent<engine::SpriteRenderer>().setLook(look);
        root.addComponent<engine::Animator>().setController(puff);
    });
}

// With offset -0.5 and height 2 the bottom is at -1.5, so the lying box is centred at -1.375 and
// reaches up to -1.25. Its width is fixed, whatever the standing width.
BoxShape lyingHitBox(const game::EnemyValues& values) {
    const float bottom = values.hitBoxOffset.y - values.hitBoxSize.y / 2;
    return {{values.hitBoxOffset.x, bottom + kLyingHeight / 2}, {kLyingWidth, kLyingHeight}};
}

engine::KeyAction dropTriggerKey(const char* trigger) {
    return [trigger](engine::GameObject& target) {
        // A target without an animator is passed over.
        if (auto* animator = target.getComponent<engine::Animator>()) animator->resetTrigger(trigger);
    };
}

engine::KeyAction lookKey(const char* look) {
    return [look](engine::GameObject& target) {
        if (auto* sprite = target.getComponent<engine::SpriteRenderer>()) sprite->setLook(look);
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
