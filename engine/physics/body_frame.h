#pragma once
// How object transforms map onto Box2D bodies: a body sits at its object's world position and
// on-screen rotation; mirror and scale have no place in a body, so they are baked into the
// shapes, which are laid out in the body's frame.

#include "engine/core/math.h"

class b2Body;

namespace engine {

class Transform;

struct BodyPose {
    Vec2 position;
    float angle = 0;  // radians, counter-clockwise
    bool valid = true;  // false when the transform holds no finite place
};

BodyPose poseOf(const Transform& transform);
// Moves a body to a pose set by code, waking what touches it so nothing is left hanging.
void teleport(b2Body& body, const BodyPose& pose);
// Sets an object's world rotation (degrees) through its local rotation, under any mirror above.
void setWorldRotation(Transform& transform, float degrees);

inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Maps points of a collider's own frame into the frame of the body it belongs to.
class ShapeFrame {
public:
    ShapeFrame(const Transform& body, const Transform& own);
    Vec2 toBody(Vec2 localPoint) const;
    // The collider object's largest world scale (circles stay round).
    float radiusScale() const { return radiusScale_; }

private:
    const Transform& own_;
    Vec2 origin_;
    float cos_ = 1, sin_ = 0;
    float radiusScale_ = 1;
};

}  // namespace engine
