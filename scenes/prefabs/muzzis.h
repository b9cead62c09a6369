#pragma once
// The Muzzi family's templates, one file each: "MuzziYellow" (muzzi_yellow.cpp), "MuzziGreen"
// (muzzi_green.cpp) and "MuzziHell" (muzzi_hell.cpp), and the pooled death effect all three show,
// "EFmuzzideath". The figure, sight area and markers they share are in muzzi_parts.cpp.

#include "actors/enemies/enemy_values.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"
#include "engine/render/looks.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace scenes::prefabs {

void registerMuzzis();
void registerMuzziYellow();
void registerMuzziGreen();
void registerMuzziHell();

// --- what the three templates share ---

// The spawn smoke's child.
inline constexpr const char* kMuzziSmoke = "SpawnSmoke";

// A Muzzi standing, facing -x (the authored facing), in its own colours, its feet at the bottom
// of its class's living hit box, with `held` (what it holds or does with its arms) drawn over it.
struct MuzziColours {
    engine::Color body, belly, eye;
};
std::vector<engine::Shape> muzziStanding(const MuzziColours& colours, const game::EnemyValues& values,
                                         const std::vector<engine::Shape>& held);
// The same lying dead on its back, within its lying hit box.
std::vector<engine::Shape> muzziLying(const MuzziColours& colours, const game::EnemyValues& values);

// The root of a Muzzi template, scaled to stand on the ground at a spawn point: placed where a
// copy stands when nobody places it (`unplacedX`), the enemy body, the look, the animator, the
// spawn smoke, and the sight, an untagged child trigger `sightHalfWidth` to each side (it takes
// no blow, stops no stone and counts for no wave). Returns the sight for its component.
engine::GameObject& buildMuzziBody(engine::GameObject& root, const game::EnemyValues& values, const char* look,
                                   const std::shared_ptr<const engine::AnimatorController>& controller,
                                   float unplacedX, float sightHalfWidth);
// A child marker at `at` (where a shot appears); it mirrors with the Muzzi.
engine::GameObject& addMarker(engine::GameObject& root, const char* name, engine::Vec2 at);

}  // namespace scenes::prefabs
