#pragma once
// Base of everything the cameras draw in the world (sprites, world texts): visibility flag,
// sorting order, world bounds, and whether a camera saw it in the last frame.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

#include <cstdint>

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
    // Scenery that keeps its place and looks: a camera may keep the still renderers drawn
    // before every other in a picture of their own and copy it instead of drawing them again.
    // A change to one is still seen (by its signature); it only costs a new picture.
    bool still() const { return still_; }
    void setStill(bool still) { still_ = still; }

    // Seen by some camera at the end of the last frame.
    bool seenByCamera() const { return seen_; }

    // In the renderer's own units (world units, before the object's transform).
    virtual Bounds localBounds() const = 0;
    Bounds worldBounds() const;
    WorldFrame worldFrame() const;
    virtual void draw(Painter& painter, const Camera& camera) const = 0;
    // What the drawing depends on besides the camera: renderers whose signatures stay the same
    // draw the same. Subclasses add what they draw to this one's.
    virtual uint64_t drawSignature() const;

    void onCreate() override;  // subclasses that override it call it too

private:
    friend class RenderSystem;
    bool visible_ = true;
    bool still_ = false;
    int sortingOrder_ = 0;
    bool seen_ = false;
};

}  // namespace engine
