#pragma once
// How the three bosses are drawn: each a heavy figure about twice a Thin's height, facing -x as
// authored, in its own colours and with its own weapon (Boss A an ogre with a spiked mace, Boss B
// a hunched ghoul with claws, Boss C a yeti with a sledgehammer), in one look per pose.

#include "engine/core/math.h"

#include <string>

namespace scenes::prefabs {

enum class BossPose { Stand, Walk, Strike, Kick, Ground, Laugh, Hurt, Dead };

enum class BossWeapon { Mace, Claws, Hammer };

// A boss's hit box at a figure scale of 1; every part of a boss is authored around its centre.
inline constexpr float kBossHeight = 3.4f;
inline constexpr float kBossWidth = 1.8f;

struct BossStyle {
    const char* name;  // the template's name, the prefix of its looks
    float scale;       // of the whole figure and every part of the boss
    BossWeapon weapon;
    engine::Color fur, belly, legs, face, eye, weaponShaft, weaponHead;
};

const BossStyle& bossAStyle();
const BossStyle& bossBStyle();
const BossStyle& bossCStyle();

// Where a point authored around the hit box's centre, at scale 1, lies on the boss: scaled, and
// lifted so the boss's feet are as far below its pivot as every enemy's (a spawn point puts it on
// the ground).
engine::Vec2 onBoss(const BossStyle& style, engine::Vec2 authored);

// "<name>_<pose>", as "BossB_strike".
std::string bossLook(const BossStyle& style, BossPose pose);

// Defines every pose of the three bosses and the looks of their effects (idempotent).
void defineBossLooks();

inline constexpr const char* kBossDeathFxLook = "BDeathFx";
inline constexpr const char* kRockHitFxLook = "RockHitFx";

}  // namespace scenes::prefabs
