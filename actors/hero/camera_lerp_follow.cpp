#include "actors/hero/camera_lerp_follow.h"

#include <cmath>

namespace game {

void CameraLerpFollow::takeTarget(engine::GameObject& newTarget) {
    lastTargetPosition = newTarget.transform().position();
    offsetZ = transform().position().z - lastTargetPosition.z;
    // The camera moves in world space, not with whatever it was placed under.
    engine::Vec3 world = transform().position();
    gameObject().setParent(nullptr);
    transform().setPosition(world);
}

void CameraLerpFollow::SetTarget(engine::GameObject& newTarget) {
    target = &newTarget;
    takeTarget(newTarget);
}

void CameraLerpFollow::onStart() {
    maxXAndY = {5.3f, 0.8f};
    minXAndY = {-14.0f, 0.0f};
    if (!target) return;
    takeTarget(*target);
    // The hero in play, if any; the measures above stay those of the scene's target.
    if (engine::GameObject* player = scene().findWithTag("Player")) target = player;
}

void CameraLerpFollow::onLateUpdate() {
    if (!target) return;
    const engine::Vec3 targetPosition = target->transform().position();
    const float dt = engine::Time::deltaTime();

    const float dx = targetPosition.x - lastTargetPosition.x;
    if (std::fabs(dx) > lookAheadMoveThreshold) {
        lookAheadPos = {lookAheadFactor * engine::math::sign(dx), 0, 0};
    } else {
        lookAheadPos = engine::math::moveTowards(lookAheadPos, {}, lookAheadReturnSpeed * dt);
    }

    const engine::Vec3 goal = targetPosition + lookAheadPos + engine::Vec3{0, 0, offsetZ};
    engine::Vec3 next = engine::math::smoothDamp(transform().position(), goal, currentVelocity, damping, dt);
    next.x = engine::math::clamp(next.x, minXAndY.x, maxXAndY.x);
    next.y = engine::math::clamp(next.y, minXAndY.y, maxXAndY.y);
    transform().setPosition(next);

    lastTargetPosition = targetPosition;
}

}  // namespace game
