#include "actors/hero/camera_lerp_follow.h"

#include "engine/render/camera.h"

#include <algorithm>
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
    if (const auto* camera = gameObject().getComponent<engine::Camera>()) baseSize_ = camera->orthographicSize();
    if (!target) return;
    takeTarget(*target);
    // The hero in play, if any; the measures above stay those of the scene's target.
    if (engine::GameObject* player = scene().findWithTag("Player")) target = player;
}

engine::Vec3 CameraLerpFollow::followedPoint(engine::Vec2& viewGrowth) {
    viewGrowth = {0, 0};
    const engine::Vec3 first = target->transform().position();
    auto* camera = gameObject().getComponent<engine::Camera>();
    if (!secondTarget || !secondTarget->activeInHierarchy() || !camera || baseSize_ <= 0) return first;
    const engine::Vec3 second = secondTarget->transform().position();
    const engine::Bounds view = camera->viewBounds();
    const float aspect = (view.max.x - view.min.x) / (2 * camera->orthographicSize());
    const float neededHalfWidth = std::fabs(first.x - second.x) / 2 + viewMargin;
    const float size = engine::math::clamp(neededHalfWidth / aspect, baseSize_,
                                           std::max(baseSize_, maxViewWidth / 2 / aspect));
    camera->setOrthographicSize(size);
    viewGrowth = {(size - baseSize_) * aspect, size - baseSize_};
    return (first + second) * 0.5f;
}

void CameraLerpFollow::onLateUpdate() {
    if (!target) return;
    engine::Vec2 growth;
    const engine::Vec3 targetPosition = followedPoint(growth);
    const float dt = engine::Time::deltaTime();

    const float dx = targetPosition.x - lastTargetPosition.x;
    if (std::fabs(dx) > lookAheadMoveThreshold) {
        lookAheadPos = {lookAheadFactor * engine::math::sign(dx), 0, 0};
    } else {
        lookAheadPos = engine::math::moveTowards(lookAheadPos, {}, lookAheadReturnSpeed * dt);
    }

    const engine::Vec3 goal = targetPosition + lookAheadPos + engine::Vec3{0, 0, offsetZ};
    engine::Vec3 next = engine::math::smoothDamp(transform().position(), goal, currentVelocity, damping, dt);
    // A wider view keeps its edges inside the level's: its centre has less room, and it rises
    // as much as it grows, so the ground stays where it was on screen.
    const float left = minXAndY.x + growth.x, right = maxXAndY.x - growth.x;
    next.x = left <= right ? engine::math::clamp(next.x, left, right) : (minXAndY.x + maxXAndY.x) / 2;
    next.y = engine::math::clamp(next.y, minXAndY.y + growth.y, maxXAndY.y + growth.y);
    transform().setPosition(next);

    lastTargetPosition = targetPosition;
}

}  // namespace game
