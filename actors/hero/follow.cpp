#include "actors/hero/follow.h"

#include "engine/physics/circle_collider.h"

namespace game {

void Follow::onUpdate() {
    if (!target) return;
    // A target without a circle has nothing to keep beside.
    const auto* circle = target->getComponent<engine::CircleCollider>();
    if (!circle) return;
    const float r = circle->radius();
    const engine::Vec3 at = target->transform().position();
    transform().setPosition({at.x - r + offset.x, at.y + offset.y * r, transform().position().z});
}

}  // namespace game
