/*
 * Builds the circle shape for a collider, with its centre mapped into the body's frame.
 */
#include "engine/physics/circle_collider.h"

#include "engine/core/log.h"
#include "engine/physics/body_frame.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {
namespace {
// Circles with a smaller scaled radius get no shape.
constexpr float kMinRadius = 0.001f;
}

void CircleCollider::setRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::error("circle collider radius must be finite");
        return;
    }
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<b2Shape> CircleCollider::makeShape(const ShapeFrame& frame) const {
    Vec2 center = frame.toBody(offset());
    // The default radius 0.5 under a world scale of (-2, 1) becomes 0.5 * 2 = 1.
    float r = radius_ * frame.radiusScale();
    // Also covers a product that overflows to infinity.
    if (!isFinite(center) || !std::isfinite(r) || r < kMinRadius) return nullptr;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p.Set(center.x, center.y);
    shape->m_radius = r;
    return shape;
}

}  // namespace engine
