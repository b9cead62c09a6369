/*
 * Derives a renderer's world frame, bounds and draw signature from its object's transform, and
 * marks the render system's lists as outdated when a renderer is created.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/draw_signature.h"
#include "engine/render/render_system.h"

namespace engine {

WorldFrame Renderer::worldFrame() const {
    const Transform& t = transform();
    Vec2 o = t.toWorld({0, 0});
    return {o, t.toWorld({1, 0}) - o, t.toWorld({0, 1}) - o};
}

Bounds Renderer::worldBounds() const {
    Bounds local = localBounds();
    WorldFrame f = worldFrame();
    // All four corners are mapped, because rotation can make any of them the outermost: a 2 x 2
    // box turned 45 degrees gets bounds about 2.83 wide.
    Bounds out = Bounds::around(f.apply(local.min));
    out.include(f.apply({local.max.x, local.min.y}));
    out.include(f.apply(local.max));
    out.include(f.apply({local.min.x, local.max.y}));
    return out;
}

uint64_t Renderer::drawSignature() const {
    WorldFrame f = worldFrame();
    return DrawSignature()
        .add(f.origin)
        .add(f.ex)
        .add(f.ey)
        .add(static_cast<uint64_t>(sortingOrder_))
        .add(static_cast<uint64_t>(gameObject().layer()))
        .value();
}

void Renderer::onCreate() { scene().system<RenderSystem>().markDirty(); }

}  // namespace engine
