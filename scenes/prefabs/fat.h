#pragma once
// The Fat enemy's template ("Fat": body, hit box, the area round its body, mace and stomach
// areas, spawn smoke, looks, clips and sounds) and its pooled death effect ("EFfatdeath").
//
// Fat's colliders, areas and looks are laid out in its own units, where the living hit box has
// the size and offset of FatEnemy's table; the object is scaled evenly (standingScale) so that its
// feet stand kEnemyStandHeight below its pivot, like every enemy's. Its attack ranges count in
// the level's units, and its weapons' areas reach as far.

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"

#include <memory>

namespace scenes::prefabs {

inline constexpr const char* kFatMace = "FatMace";
inline constexpr const char* kFatStomach = "stomachCol";
inline constexpr const char* kFatBody = "FatBody";
inline constexpr const char* kFatSmoke = "SpawnSmoke";
// Lying on the ground: the bottom edge stays where the standing box had it.
inline constexpr engine::Vec2 kFatDeadHitBoxOffset{-0.13f, -2.87f};
inline constexpr engine::Vec2 kFatDeadHitBoxSize{3.6f, 0.84f};
// The area round the body reaches this far past the hit box on every side, so a hero who
// stands against the solid body, or on it, is inside.
inline constexpr float kFatBodyMargin = 0.3f;

void registerFat();

// Fat's animator; its clips call the handlers of FatEnemy by name.
std::shared_ptr<const engine::AnimatorController> fatController();

}  // namespace scenes::prefabs
