/*
 * Converts a side-on transform's z angle and turned flag to a unit quaternion and back, so one
 * phone can apply what another sent.
 */
#include "network/rotation.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

// Euler angles (0, turned ? 180 : 0, z), the turn applied after the z angle.
Quaternion rotationOf(const engine::Transform& transform) {
    float half = transform.localRotation() / kDegrees / 2;
    float s = std::sin(half), c = std::cos(half);
    if (transform.turned()) return {s, c, 0, 0};
    return {0, 0, s, c};
}

void applyRotation(engine::Transform& transform, const Quaternion& q) {
    // A turned object has its weight in x and y, an unturned one in z and w.
    bool turned = q.x * q.x + q.y * q.y > q.z * q.z + q.w * q.w;
    float half = turned ? std::atan2(q.x, q.y) : std::atan2(q.z, q.w);
    transform.setTurned(turned);
    transform.setLocalRotation(2 * half * kDegrees);
}

}  // namespace game
