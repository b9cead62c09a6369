/*
 * Each late update picks a point to follow, adds a lead and the kept depth, damps the camera
 * toward that goal and clamps it to the level's bounds. With a second hero, the heroes in play are
 * then pushed back inside the new view. lastTargetPosition links one frame to the next: the step
 * between followed points decides whether the camera leads a lone hero.
 */
#include "actors/hero/camera_lerp_follow.h"

#include "actors/hero/single_player.h"
#include "engine/render/camera.h"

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

// Measures the depth afresh from the camera's present place, so the camera must already stand at
// the wanted z.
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

std::vector<engine::GameObject*> CameraLerpFollow::heroesInPlay() const {
    std::vector<engine::GameObject*> heroes;
    for (const engine::Handle<engine::GameObject>* hero : {&target, &secondTarget})
        if (*hero && (*hero)->activeInHierarchy() && !(*hero)->compareTag(SinglePlayer::kOutOfPlayTag))
            heroes.push_back(hero->get());
    return heroes;
}

engine::Vec3 CameraLerpFollow::followedPoint() const {
    if (!secondTarget) return target->transform().position();
    const std::vector<engine::GameObject*> heroes = heroesInPlay();
    // With nobody in play the first target's place is used, which also keeps the mean below from
    // dividing by zero.
    if (heroes.empty()) return target->transform().position();
    engine::Vec3 sum;
    for (engine::GameObject* hero : heroes) sum = sum + hero->transform().position();
    return sum * (1.0f / static_cast<float>(heroes.size()));
}

void CameraLerpFollow::holdHeroesInView() {
    const auto* camera = gameObject().getComponent<engine::Camera>();
    if (!secondTarget || !camera) return;
    const engine::Bounds view = camera->viewBounds();
    for (engine::GameObject* hero : heroesInPlay()) {
        engine::Vec3 at = hero->transform().position();
        // With a view from -10 to 10 and a margin of 0.8, a hero at 9.5 is put back to 9.2.
        const float held = engine::math::clamp(at.x, view.min.x + edgeMargin, view.max.x - edgeMargin);
        if (held == at.x) continue;
        at.x = held;
        hero->transform().setPosition(at);
    }
}

void CameraLerpFollow::onLateUpdate() {
    if (!target) return;
    const engine::Vec3 targetPosition = followedPoint();
    const float dt = engine::Time::deltaTime();

    // Units per frame, not per second: at 60 frames a second a hero at 9 units a second gives 0.15
    // and is led, one at 3 gives 0.05 and is not.
    const float dx = targetPosition.x - lastTargetPosition.x;
    // Between two heroes it leads neither: a lead would drag the one behind along.
    if (secondTarget) {
        lookAheadPos = {};
    } else if (std::fabs(dx) > lookAheadMoveThreshold) {
        lookAheadPos = {lookAheadFactor * engine::math::sign(dx), 0, 0};
    } else {
        lookAheadPos = engine::math::moveTowards(lookAheadPos, {}, lookAheadReturnSpeed * dt);
    }

    const engine::Vec3 goal = targetPosition + lookAheadPos + engine::Vec3{0, 0, offsetZ};
    engine::Vec3 next = engine::math::smoothDamp(transform().position(), goal, currentVelocity, damping, dt);
    next.x = engine::math::clamp(next.x, minXAndY.x, maxXAndY.x);
    next.y = engine::math::clamp(next.y, minXAndY.y, maxXAndY.y);
    transform().setPosition(next);
    // Comes after the camera's move, so that the heroes are held in this frame's view.
    holdHeroesInView();

    lastTargetPosition = targetPosition;
}

}  // namespace game
