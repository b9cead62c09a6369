#pragma once
// A rectangle, centred on the object plus an offset, in the object's own (mirrored, scaled) frame.

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    std::unique_ptr<b2Shape> makeShape(const ShapeFrame& frame) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
