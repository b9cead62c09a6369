#pragma once
// The Thin of a network match in the Thin's looks: the host's own enemy ("NetworkThin", tagged
// "Thin", pooled under that tag), its proxy on the other phone ("NetworkThinProxy", tagged
// "NetworkEnemy") and the pooled death effect "EDeathFx". Both stand where the host's Thin
// appears: on the ground, right of the mausoleum, away from the heroes' spawn points.

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"

#include <memory>

namespace scenes::prefabs {

inline constexpr const char* kNetworkThin = "NetworkThin";
inline constexpr const char* kNetworkThinProxy = "NetworkThinProxy";
inline constexpr const char* kNetworkThinDeathFx = "EDeathFx";
inline constexpr engine::Vec3 kNetworkThinAt{11, -1.622f, 0};

// Needs the Thin's looks (registerThin) first.
void registerNetworkThin();

// The animator both forms share: the states and parameters the network Thin's animation step
// names, the spawn smoke, the strike, hurt, thrown and held.
std::shared_ptr<const engine::AnimatorController> networkThinController();

}  // namespace scenes::prefabs
