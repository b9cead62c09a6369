#pragma once
// The Muzzi family's templates, one file each: "MuzziYellow" (muzzi_yellow.cpp), "MuzziGreen"
// (muzzi_green.cpp) and "MuzziHell" (muzzi_hell.cpp), and the pooled death effect all three show,
// "EFmuzzideath". The figure, sight area and markers they share are in muzzi_parts.cpp.

#include "engine/core/math.h"
#include "engine/render/looks.h"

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

// A Muzzi standing, facing -x (the authored facing), in its own colours, with `held` (what it
// holds or does with its arms) drawn over it. Feet at -feetDepth below the pivot.
struct MuzziColours {
    engine::Color body, belly, eye;
};
std::vector<engine::Shape> muzziStanding(const MuzziColours& colours, float feetDepth,
                                         const std::vector<engine::Shape>& held);
// The same lying dead on its back, within its lying hit box.
std::vector<engine::Shape> muzziLying(const MuzziColours& colours, float feetDepth);

// The Muzzi's sight: an untagged child trigger `halfWidth` to each side, so it takes no blow,
// stops no stone and counts for no wave. Returns it for its sight component.
engine::GameObject& addMuzziSight(engine::GameObject& root, float halfWidth);
// A child marker at `at` (where a shot appears); it mirrors with the Muzzi.
engine::GameObject& addMarker(engine::GameObject& root, const char* name, engine::Vec2 at);

}  // namespace scenes::prefabs
