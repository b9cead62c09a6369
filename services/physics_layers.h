#pragma once
// The game's physics layers and which of them touch. The engine names "Default" (0) and
// "Ground" (8); the game names the rest here, and scene data puts objects on them.

namespace game::layers {

inline constexpr int kDefault = 0;  // "Default": the end walls, ceiling, trampoline and zones
inline constexpr int kPlayer = 9;   // "Player": the heroes, their hit areas and grab area, the slap
inline constexpr int kEnemy = 10;   // "Enemy": enemies and their weapons, which pass through one another
inline constexpr int kBox = 11;     // "Box": the treasure box, which the heroes walk past
inline constexpr int kLedge = 12;   // "Ledge": raised ground that only the heroes stand on
inline constexpr int kBoxBody = 13;  // "BoxBody": the treasure box's solid shape
inline constexpr int kBoxStop = 14;  // "BoxStop": a Thin's shape that the box's solid shape stops
inline constexpr int kVulture = 15;  // "Vulture": the vulture and the areas of its patrol
inline constexpr int kBossKicks = 16;  // "BossKicks": a boss's blows, which reach heroes and enemies alike

// Names the layers and sets which of them touch: enemies pass through enemies (a wave spawned
// at one point spreads out by chasing), heroes through the box, and a ledge touches heroes
// alone (enemies walk through it and so never stop their chase at it). The box's blows land on
// its "Box" area, which meets the enemies' weapons; its solid shape meets only the ground, the
// walls and a Thin's box stop (which meets nothing else), so a Fat or a Dog runs past the box. The vulture meets
// nothing but its own areas. Safe to call again.
void defineLayers();

}  // namespace game::layers
