#pragma once
// An orthographic 2D camera: it shows the world around its object's position, orthographicSize
// world units above and below the centre, inside its viewport of the logical view. A scene may
// hold several (one per hero); they draw in order of depth.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

#include <cstdint>

namespace engine {

class Camera : public Component {
public:
    float orthographicSize() const { return size_; }
    void setOrthographicSize(float halfHeight);
    // Normalised part of the view it draws into: x, y from the top left, w, h (default whole).
    const Rect& viewport() const { return viewport_; }
    void setViewport(Rect normalised);
    Color background() const { return background_; }
    void setBackground(Color color) { background_ = color; }
    bool clears() const { return clears_; }
    void setClears(bool clears) { clears_ = clears; }  // false: draws over what is there
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    // Layers (bit i = layer i) whose objects this camera draws and sees.
    uint32_t cullingMask() const { return mask_; }
    void setCullingMask(uint32_t mask) { mask_ = mask; }
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (mask_ >> layer) & 1u; }

    // --- mapping ---
    Rect pixelRect() const;  // the viewport in logical view pixels
    float pixelsPerUnit() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    Bounds viewBounds() const;  // the world rectangle it shows

    void onCreate() override;

private:
    float size_ = 5.0f;
    Rect viewport_{0, 0, 1, 1};
    Color background_{0.1f, 0.12f, 0.16f, 1};
    bool clears_ = true;
    int depth_ = 0;
    uint32_t mask_ = 0xFFFFFFFFu;
};

}  // namespace engine
