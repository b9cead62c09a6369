#pragma once
// A circle around the object plus an offset; the radius grows with the object's largest scale.

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::unique_ptr<b2Shape> makeShape(const ShapeFrame& frame) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
