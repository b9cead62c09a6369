#pragma once
// The level camera: follows the hero with a damped motion, leads it by a few units in the
// direction it walks, and stays inside the level's fixed bounds. Given a second hero it follows
// the point between the heroes in play and keeps both in its view: a hero stops at its edge.

#include "engine/core/engine.h"

#include <vector>

namespace game {

class CameraLerpFollow : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float damping = 1.0f;
    float lookAheadFactor = 3.0f;
    float lookAheadReturnSpeed = 0.5f;
    float lookAheadMoveThreshold = 0.1f;
    float offsetZ = 0.0f;
    engine::Vec3 lastTargetPosition;
    engine::Vec3 currentVelocity;
    engine::Vec3 lookAheadPos;
    engine::Vec2 maxXAndY{5.3f, 0.8f};
    engine::Vec2 minXAndY{-14.0f, 0.0f};
    engine::Handle<engine::GameObject> secondTarget;
    float edgeMargin = 0.8f;  // between a hero held in view and the view's edge

    void SetTarget(engine::GameObject& newTarget);

    void onStart() override;
    // After everything that moves the hero in this frame.
    void onLateUpdate() override;

private:
    void takeTarget(engine::GameObject& newTarget);
    // The hero, or with a second one the point between those in play (a dead hero is out).
    engine::Vec3 followedPoint() const;
    std::vector<engine::GameObject*> heroesInPlay() const;
    void holdHeroesInView();
};

}  // namespace game
