#pragma once
// The Thin enemy's template ("Thin": body, hit box, sword area, spawn smoke, looks, clips and
// sounds), the two-player level's Thin (kMultiOffThin, tagged "Thin" too) and their pooled death
// effect ("EFthindeath").

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"

#include <memory>

namespace scenes::prefabs {

inline constexpr const char* kMultiOffThin = "MultiOffThin";
inline constexpr const char* kThinSword = "ThinSword";
inline constexpr const char* kThinSmoke = "SpawnSmoke";
inline constexpr const char* kThinBoxStop = "BoxStop";
// Lying on the ground: the bottom edge stays where the standing box had it.
inline constexpr engine::Vec2 kDeadHitBoxOffset{0.1f, -1.25f};
inline constexpr engine::Vec2 kDeadHitBoxSize{1.9f, 0.25f};

void registerThin();

// Thin's animator; its clips call the handlers of ThinEnemy by name.
std::shared_ptr<const engine::AnimatorController> thinController();

}  // namespace scenes::prefabs
