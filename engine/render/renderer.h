#pragma once
// Base of everything the cameras draw in the world (sprites, world texts): visibility flag,
// sorting order, world bounds, and whether a camera saw it in the last frame.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Camera;
class Painter;

// The object's local-to-world mapping, taken once per draw: world = origin + x * ex + y * ey.
struct WorldFrame {
    Vec2 origin, ex{1, 0}, ey{0, 1};
    Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
};

class Renderer : public Component {
public:
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Seen by some camera at the end of the last frame.
    bool seenByCamera() const { return seen_; }

    // In the renderer's own units (world units, before the object's transform).
    virtual Bounds localBounds() const = 0;
    Bounds worldBounds() const;
    WorldFrame worldFrame() const;
    virtual void draw(Painter& painter, const Camera& camera) const = 0;

    void onCreate() override;  // subclasses that override it call it too

private:
    friend class RenderSystem;
    bool visible_ = true;
    int sortingOrder_ = 0;
    bool seen_ = false;
};

}  // namespace engine
