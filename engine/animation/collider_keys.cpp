/*
 * Makes actions that hold their settings by copy and look the collider up on the target each time
 * they run, so one action can serve many objects.
 */
#include "engine/animation/collider_keys.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"

namespace engine {

KeyAction colliderEnabledKey(bool enabled) {
    return [enabled](GameObject& target) {
        if (auto* collider = target.getComponent<Collider>()) collider->setEnabled(enabled);
    };
}

KeyAction boxColliderKey(Vec2 offset, Vec2 size) {
    return [offset, size](GameObject& target) {
        if (auto* box = target.getComponent<BoxCollider>()) {
            box->setOffset(offset);
            box->setSize(size);
        }
    };
}

}  // namespace engine
