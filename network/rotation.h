#pragma once
// A side-on object's rotation as the wire's quaternion: a turn about the vertical axis (the
// mirror of a hero walking left) and an angle about z.

#include "engine/core/transform.h"
#include "network/wire_format.h"

namespace game {

Quaternion rotationOf(const engine::Transform& transform);
void applyRotation(engine::Transform& transform, const Quaternion& rotation);

}  // namespace game
