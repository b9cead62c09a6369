#pragma once
// The level camera: follows the hero with a damped motion, leads it by a few units in the
// direction it walks, and stays inside the level's fixed bounds. Given a second hero it follows
// the point between the two and draws back as far as it must to show both.

#include "engine/core/engine.h"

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
    float viewMargin = 2.5f;      // kept free beside the outer hero
    float maxViewWidth = 36.5f;   // the widest view: the level between its walls

    void SetTarget(engine::GameObject& newTarget);

    void onStart() override;
    // After everything that moves the hero in this frame.
    void onLateUpdate() override;

private:
    void takeTarget(engine::GameObject& newTarget);
    // The point to follow; with a second hero the camera's view widens to hold both, and the
    // returned growth of the half view (width, height) narrows the bounds the centre keeps to.
    engine::Vec3 followedPoint(engine::Vec2& viewGrowth);
    float baseSize_ = 0;
};

}  // namespace game
