/*
 * Decides which part of the world the kept picture covers and when it must be painted anew, then
 * has the painter draw it at the right place on screen. A fingerprint of the camera's scale, size
 * and background and of the still renderers is compared with the last one; the camera's position
 * is left out, so scrolling inside world_ reuses the picture.
 */
#include "engine/render/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/draw_signature.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

#include <cmath>

namespace engine {
namespace {

bool contains(const Bounds& outer, const Bounds& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

// The world the picture holds: the still renderers and the view, cut to the reach around the
// view, and a pixel more on every side so that rounding never leaves an edge of the view bare.
Bounds pictureWorld(const Camera& camera, std::span<Renderer* const> still) {
    const Bounds view = camera.viewBounds();
    const float w = view.max.x - view.min.x, h = view.max.y - view.min.y;
    // Starting from the view keeps it covered even when the still renderers are few or small.
    Bounds all = view;
    for (Renderer* r : still) {
        const Bounds b = r->worldBounds();
        all.include(b.min);
        all.include(b.max);
    }
    const float pixel = 1.0f / camera.pixelsPerUnit();
    // For a view of 16 by 10 units centred on the origin, scenery spanning -100 to 100 both ways
    // is cut to -24..24 across and -10..10 up and down, plus the pixel. This bounds the picture's
    // size however wide the scenery is.
    return {{std::max(all.min.x, view.min.x - w) - pixel, std::max(all.min.y, view.min.y - h / 2) - pixel},
            {std::min(all.max.x, view.max.x + w) + pixel, std::min(all.max.y, view.max.y + h / 2) + pixel}};
}

}  // namespace

bool Backdrop::draw(Painter& painter, const Camera& camera, std::span<Renderer* const> still) {
    const Rect pixels = camera.pixelRect();
    DrawSignature content;
    content.add(camera.pixelsPerUnit()).add(Vec2{pixels.w, pixels.h}).add(camera.background());
    content.add(static_cast<uint64_t>(still.size()));
    // The address goes in beside the signature, so swapping one renderer for another or changing
    // their order also counts as a change.
    for (Renderer* r : still) content.add(r).add(r->drawSignature());

    if (!placed_ || content.value() != content_ || !contains(world_, camera.viewBounds())) {
        world_ = pictureWorld(camera, still);
        content_ = content.value();
        placed_ = true;
    }
    const float ppu = camera.pixelsPerUnit();
    const int width = static_cast<int>(std::ceil((world_.max.x - world_.min.x) * ppu));
    const int height = static_cast<int>(std::ceil((world_.max.y - world_.min.y) * ppu));
    // Includes the covered rectangle, so a picture moved to follow the view gets a new version
    // even though its content is the same.
    const uint64_t version = DrawSignature().add(content_).add(world_.min).add(world_.max).value();
    // World y grows upwards and screen y downwards, so the picture's top left corner is min.x with
    // max.y.
    return painter.drawPicture(reinterpret_cast<uintptr_t>(this), version, width, height, camera.background(),
                               camera.worldToScreen({world_.min.x, world_.max.y}), [&] {
                                   for (Renderer* r : still)
                                       if (r->worldBounds().overlaps(world_)) r->draw(painter, camera);
                               });
}

}  // namespace engine
