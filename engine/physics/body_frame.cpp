/*
 * Converts between object transforms and Box2D's body placement, from degrees to radians and from
 * world space to body space. Colliders use poseOf to place a body and ShapeFrame to express their
 * points relative to it.
 */
#include "engine/physics/body_frame.h"

#include "engine/core/game_object.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

BodyPose poseOf(const Transform& transform) {
    Vec3 p = transform.position();
    float angle = transform.rotation() * kDegToRad;
    BodyPose pose{{p.x, p.y}, angle, true};
    // The fallback pose is finite but flagged, so callers have to check valid before placing a
    // body with it.
    if (!isFinite(pose.position) || !std::isfinite(angle)) pose = {{0, 0}, 0, false};
    return pose;
}

void teleport(b2Body& body, const BodyPose& pose) {
    body.SetTransform({pose.position.x, pose.position.y}, pose.angle);
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void setWorldRotation(Transform& transform, float degrees) {
    GameObject* parent = transform.gameObject().parent();
    if (!parent) {
        transform.setLocalRotation(degrees);
        return;
    }
    // Under a mirrored parent a local turn shows up reversed on screen.
    float relative = degrees - parent->transform().rotation();
    // With the parent at 30 and a target of 90, the local turn is 60, or -60 when mirrored.
    transform.setLocalRotation(parent->transform().mirrored() ? -relative : relative);
}

// Keeps a reference to own, so the frame must not outlive that transform.
ShapeFrame::ShapeFrame(const Transform& body, const Transform& own) : own_(own) {
    BodyPose pose = poseOf(body);
    origin_ = pose.position;
    cos_ = std::cos(pose.angle);
    sin_ = std::sin(pose.angle);
    Vec2 scale = own.lossyScale();
    radiusScale_ = std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Vec2 ShapeFrame::toBody(Vec2 localPoint) const {
    Vec2 d = own_.toWorld(localPoint) - origin_;
    // Rotates by the negative body angle. For a body at (1, 0) turned 90 degrees, world point (1,
    // 2) gives d = (0, 2) and the result (2, 0).
    return {cos_ * d.x + sin_ * d.y, -sin_ * d.x + cos_ * d.y};
}

}  // namespace engine
