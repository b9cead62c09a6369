#pragma once
// What the enemy templates share: how they stand and how long a blow's area is open, their
// body with the living hit box, their child areas, the spawn smoke and the pooled death effect,
// clip keys that change a look, and the one-shot puff that switches its object off.

#include "actors/enemies/enemy_values.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/collider_keys.h"
#include "engine/core/engine.h"

#include <memory>

namespace engine {
class Rigidbody;
}

namespace scenes::prefabs {

// How high above its feet a standing enemy's pivot is: every enemy template is authored so, and
// a spawn point this high over the ground puts an enemy on it (Thin's hit box reaches this far
// down; Fat and Dog are scaled to it).
inline constexpr float kEnemyStandHeight = 1.378f;

// How long a blow keeps its weapon's hit area open: two physics steps and a little, so that
// one blow hits once, even when the one it hits is pushed away and the enemy walks on into it.
inline constexpr float kStrikeSeconds = 0.05f;

// The even scale that puts the bottom of a class's living hit box kEnemyStandHeight below the
// pivot, for a template laid out in the units of its values table.
float standingScale(const game::EnemyValues& values);

// The enemy's own object: on the "Enemy" layer, a body that does not turn, and the living hit
// box of its values table.
engine::Rigidbody& addEnemyBody(engine::GameObject& root, const game::EnemyValues& values);

// A child trigger area on the "Enemy" layer: a weapon (tagged as what it strikes with) or an
// area that only tells its own enemy something (untagged: `tag` nullptr).
engine::GameObject& enemyArea(engine::GameObject& root, const char* name, const char* tag, engine::Vec2 offset,
                              engine::Vec2 size);

// The spawn smoke: a child, off until the smoke clip switches it on; it puffs and goes out.
void addSpawnSmoke(engine::GameObject& root, const char* name, const char* look,
                   const std::shared_ptr<const engine::AnimatorController>& puff);

// A pooled death effect under `tag`: it shows `look` once for `seconds` and switches itself off,
// which gives it back to the pool.
void defineDeathEffect(const char* tag, const char* look, float seconds);

// The hit box of an enemy lying dead: flat and wide, its bottom edge where the living box has it.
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
