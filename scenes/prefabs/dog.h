#pragma once
// The Dog's template ("Dog": body, hit box, bite area, sight area, spawn smoke, looks, clips and
// sounds) and its pooled death effect ("EFdogdeath"). As Fat's, laid out in its own units around
// the table's living hit box and scaled evenly to stand at the common height.

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"

#include <memory>

namespace scenes::prefabs {

inline constexpr const char* kDogBite = "DogBite";
inline constexpr const char* kDogSight = "dogSight";
inline constexpr const char* kDogSmoke = "SpawnSmoke";
// Lying on its side: the bottom edge stays where the standing box had it.
inline constexpr engine::Vec2 kDogDeadHitBoxOffset{-0.1f, -0.7f};
inline constexpr engine::Vec2 kDogDeadHitBoxSize{1.1f, 0.33f};

void registerDog();

// The dog's animator; its clips call the handlers of dog by name.
std::shared_ptr<const engine::AnimatorController> dogController();

}  // namespace scenes::prefabs
