#pragma once
// The hero drawn from coloured shapes: one figure builder for every pose of both heroes, with
// the limbs' swing, a crouch, a whole-body tilt and what the front hand holds.

#include "engine/render/looks.h"

#include <vector>

namespace scenes::prefabs {

struct Palette {
    engine::Color skin, cloth, trousers, accent, hair, boots;
};

enum class Prop { None, Sword, Sling, SlingDrawn, Bottle };

// The limbs' swing in degrees (0 hangs straight down, positive toward +x) for one pose.
struct Pose {
    float frontLeg = 0, backLeg = 0, frontArm = 0, backArm = 0;
    float crouch = 0;          // how much the body sinks
    float tilt = 0;            // the whole figure, degrees counter-clockwise about its hips
    engine::Vec2 shift{};      // the whole figure moved after the tilt
    Prop prop = Prop::None;    // in the front hand
    bool mirrored = false;     // seen from behind, as in a spin
};

// A figure 1.3 units tall standing on y = -0.65, facing +x.
std::vector<engine::Shape> figure(const Palette& palette, const Pose& pose, bool hooded);

}  // namespace scenes::prefabs
