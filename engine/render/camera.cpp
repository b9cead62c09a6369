/*
 * Converts between world units and logical view pixels from the object's position, the half height
 * size_ and the viewport. The setters refuse values that would make these divisions meaningless.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_system.h"
#include "engine/render/view.h"

#include <cmath>

namespace engine {

void Camera::setOrthographicSize(float halfHeight) {
    // size_ is a divisor in pixelsPerUnit(), so zero, negative and non-finite values leave the old
    // size in place.
    if (std::isfinite(halfHeight) && halfHeight > 0) size_ = halfHeight;
}

void Camera::setViewport(Rect v) {
    // Clamps the edges rather than the width: x = -0.25 with w = 0.5 becomes 0 to 0.25. A viewport
    // left with no area is ignored and the previous one stays.
    float x0 = math::clamp01(v.x), y0 = math::clamp01(v.y);
    float x1 = math::clamp01(v.x + v.w), y1 = math::clamp01(v.y + v.h);
    if (x1 > x0 && y1 > y0) viewport_ = {x0, y0, x1 - x0, y1 - y0};
}

Rect Camera::pixelRect() const {
    return {viewport_.x * View::kWidth, viewport_.y * View::kHeight, viewport_.w * View::kWidth,
            viewport_.h * View::kHeight};
}

float Camera::pixelsPerUnit() const { return pixelRect().h / (2.0f * size_); }

Vec2 Camera::worldToScreen(Vec2 world) const {
    Vec2 eye = transform().position().xy();
    Rect r = pixelRect();
    float ppu = pixelsPerUnit();
    // The y term is subtracted because world y points up and screen y down. At 100 pixels per
    // unit, a point one unit above the eye lands 100 pixels above the viewport's centre.
    return {r.x + r.w * 0.5f + (world.x - eye.x) * ppu, r.y + r.h * 0.5f - (world.y - eye.y) * ppu};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    Vec2 eye = transform().position().xy();
    Rect r = pixelRect();
    float ppu = pixelsPerUnit();
    return {eye.x + (screen.x - r.x - r.w * 0.5f) / ppu, eye.y - (screen.y - r.y - r.h * 0.5f) / ppu};
}

Bounds Camera::viewBounds() const {
    Vec2 eye = transform().position().xy();
    Rect r = pixelRect();
    float halfW = size_ * r.w / r.h;
    return {{eye.x - halfW, eye.y - size_}, {eye.x + halfW, eye.y + size_}};
}

void Camera::onCreate() { scene().system<RenderSystem>().markDirty(); }

}  // namespace engine
