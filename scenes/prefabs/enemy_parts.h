#pragma once
// What the enemy templates share: the body every enemy stands on (hit box, look, animator, layer),
// the spawn smoke, the pooled death effects, clip keys that change a look, and the one-shot puff
// that switches its object off.

#include "actors/enemies/enemy_values.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/collider_keys.h"
#include "engine/core/math.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace scenes::prefabs {

// How high above its feet a standing enemy's pivot is: every enemy template is authored so, and
// a spawn point this high over the ground puts an enemy on it (Thin's hit box reaches this far
// down).
inline constexpr float kEnemyStandHeight = 1.378f;

// The spawn smoke's child, which the "smoke" trigger's state switches on.
inline constexpr const char* kSpawnSmoke = "SpawnSmoke";

// Defines the looks the parts below draw with.
void defineEnemyPartLooks();

// The root of an enemy template: where a copy stands when nobody places it (`unplacedX`, its
// feet on the level's ground), the "Enemy" layer, a body that does not turn, the living hit box
// of `values`, the standing look and the animator.
void buildEnemyBody(engine::GameObject& root, const game::EnemyValues& values, const char* look,
                    const std::shared_ptr<const engine::AnimatorController>& controller, float unplacedX);
// The spawn smoke under `root`, switched off until its clip switches it on.
void addSpawnSmoke(engine::GameObject& root);
// A hit area the enemy strikes with: a child trigger tagged `tag` on the "Enemy" layer, closed
// until a clip opens it.
engine::GameObject& addStrikeArea(engine::GameObject& root, const char* name, const char* tag, engine::Vec2 offset,
                                  engine::Vec2 size);
// A pooled death effect: `look` puffs for `seconds` and switches itself off, back to the pool.
void defineDeathEffect(const char* tag, const char* look, float seconds);

// How far the pivot stands above the bottom of the living hit box.
float standHeight(const game::EnemyValues& values);
// The hit box of an enemy lying dead: flat and wide, its bottom edge where the standing box had it.
struct BoxShape {
    engine::Vec2 offset, size;
};
BoxShape lyingHitBox(const game::EnemyValues& values);

// A clip key that gives the target's sprite another look.
engine::KeyAction lookKey(const char* look);
// A clip key that drops a trigger of the target's animator that is still waiting to be taken.
engine::KeyAction dropTriggerKey(const char* trigger);

// Plays once and switches its object off after `seconds`: the spawn smoke, and a pooled death
// effect, which so gives itself back to the pool.
std::shared_ptr<const engine::AnimatorController> puffController(float seconds);

}  // namespace scenes::prefabs
