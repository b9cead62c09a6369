#pragma once
// What the enemy templates share: clip keys that change a look, and the one-shot puff that
// switches its object off (spawn smoke, death effects).

#include "engine/animation/animator_controller.h"
#include "engine/animation/collider_keys.h"

#include <memory>

namespace scenes::prefabs {

// How high above its feet a standing enemy's pivot is: every enemy template is authored so, and
// a spawn point this high over the ground puts an enemy on it (Thin's hit box reaches this far
// down).
inline constexpr float kEnemyStandHeight = 1.378f;

// A clip key that gives the target's sprite another look.
engine::KeyAction lookKey(const char* look);

// Plays once and switches its object off after `seconds`: the spawn smoke, and a pooled death
// effect, which so gives itself back to the pool.
std::shared_ptr<const engine::AnimatorController> puffController(float seconds);

}  // namespace scenes::prefabs
