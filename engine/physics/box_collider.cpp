/*
 * Builds the polygon for a rectangular collider. Changing the size marks the shape as outdated,
 * and the collider's next refresh calls makeShape for a new one.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/log.h"
#include "engine/physics/body_frame.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {
namespace {
// Box2D welds corners closer than a few millimetres; smaller boxes have no area to it.
constexpr float kMinSide = 0.01f;

float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
}  // namespace

void BoxCollider::setSize(Vec2 size) {
    if (!isFinite(size)) {
        Log::error("box collider size must be finite");
        return;
    }
    // The sign carries no meaning here: (-2, 1) is stored as (2, 1), and setting either again
    // causes no rebuild.
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    shapeChanged();
}

std::unique_ptr<b2Shape> BoxCollider::makeShape(const ShapeFrame& frame) const {
    Vec2 h = size_ * 0.5f;
    Vec2 corners[4] = {frame.toBody(offset() + Vec2{-h.x, -h.y}), frame.toBody(offset() + Vec2{h.x, -h.y}),
                       frame.toBody(offset() + Vec2{h.x, h.y}), frame.toBody(offset() + Vec2{-h.x, h.y})};
    // A finite size can still map to non-finite corners through the transform. Returning nullptr
    // leaves the collider without a fixture.
    for (Vec2 c : corners)
        if (!isFinite(c)) return nullptr;
    Vec2 e1 = corners[1] - corners[0], e2 = corners[3] - corners[0];
    // The cross product catches slanted corners whose sides pass the length test: sides of 0.02 at
    // 10 degrees enclose about 0.00007, below the 0.0001 minimum.
    float area = std::fabs(e1.x * e2.y - e1.y * e2.x);
    if (distance(corners[0], corners[1]) < kMinSide || distance(corners[0], corners[3]) < kMinSide ||
        area < kMinSide * kMinSide)
        return nullptr;
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i) points[i].Set(corners[i].x, corners[i].y);
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(points, 4);  // orders the corners counter-clockwise whatever the mirror
    return shape;
}

}  // namespace engine
