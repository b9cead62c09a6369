#pragma once
// What the three Muzzis share of the enemy model's values: a lower start health where the level
// weakens the foes, death below 0 and the heavy fall while dead, the death effect, the speed draw,
// the carry whichever way the hero faces, the strikes' damage and push, and the darkening. Each
// class's table starts from these and sets its own health, carry offset, animator names, the
// stone's hurt speed-up and its hit box.

#include "actors/enemies/enemy_values.h"

namespace game {

inline constexpr EnemyValues kMuzziValues = {
    .weakStartHealth = 8,
    .diesAtZero = false,
    .deathDelay = 2,
    .deathEffectTag = "EFmuzzideath",
    .deadGravityScale = 4,
    .speedMin = 2,
    .speedMax = 3,
    .carryOnlyFacingHero = false,
    .plainHitDamage = 2,
    .strongKnockBack = {20, 8},
    .stoneHitVolume = 1,
    .darkTint = {0.1f, 0.1f, 0.1f, 1},
    // Each class has its own.
    .hitBoxOffset = {},
    .hitBoxSize = {},
};

}  // namespace game
