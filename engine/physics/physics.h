#pragma once
// Engine-wide physics settings (gravity, which layers touch) and scene queries.

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

class Collider;
class Scene;

class Physics {
public:
    // Any enabled collider (trigger or solid) on an active object whose layer is in the mask and
    // whose shape overlaps the circle; the earliest made when several do. nullptr when none does.
    static Collider* overlapCircle(Scene& scene, Vec2 center, float radius, uint32_t layerMask);
    // The same for the straight line from `from` to `to` (a line cast that only asks whether).
    static Collider* overlapSegment(Scene& scene, Vec2 from, Vec2 to, uint32_t layerMask);

    // Switches solid collisions and trigger contacts between two layers off (or back on).
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    // Whether two layers touch. A layer outside 0..31 touches every layer.
    static bool layersCollide(int a, int b);

    static void setGravity(Vec2 gravity);
    static Vec2 gravity();

    // Gravity (0, -9.81) and every layer touching every other (layer names are kept).
    static void resetSettings();

    // Grows on every settings change; worlds compare it to pick changes up.
    static uint64_t settingsVersion();
};

}  // namespace engine
