#pragma once
// Ready-made keyed actions on the target's colliders, for clips and controller defaults:
//   clip.addAction(0.1f, "GrabArea", engine::colliderEnabledKey(true));
// A target without the collider is left as it is.

#include "engine/animation/animation_clip.h"
#include "engine/core/math.h"

namespace engine {

// Enables or disables the target's first Collider (Component::setEnabled).
KeyAction colliderEnabledKey(bool enabled);
// Sets the offset and size of the target's first BoxCollider.
KeyAction boxColliderKey(Vec2 offset, Vec2 size);

}  // namespace engine
