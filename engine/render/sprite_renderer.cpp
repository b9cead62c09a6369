/*
 * Turns a look's name into filled, tinted polygons on the screen. Drawing, bounds and signature
 * all go through resolved(), which keeps the shared look and searches again once the global
 * generation of looks has moved on. A name without a look draws nothing and is logged once until
 * the name changes.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_signature.h"
#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::setLook(std::string name) {
    if (name == lookName_) return;
    lookName_ = std::move(name);
    // Zero is also the starting value, so the new name is looked up as on a fresh object and may
    // be reported again if missing.
    cachedGeneration_ = 0;
    warned_ = false;
}

const Look* SpriteRenderer::resolved() const {
    if (lookName_.empty()) return nullptr;
    if (cachedGeneration_ != Looks::generation()) {
        cached_ = Looks::find(lookName_);
        cachedGeneration_ = Looks::generation();
        if (!cached_ && !warned_) {
            Log::warning("no look is named \"" + lookName_ + "\" (object " + gameObject().name() + ")");
            warned_ = true;
        }
    }
    return cached_.get();
}

Bounds SpriteRenderer::localBounds() const {
    const Look* look = resolved();
    if (!look) return Bounds::around({0, 0});
    Bounds b = look->bounds;
    // Negating x swaps the ends: an x range of -1 to 3 becomes -3 to 1, keeping min below max.
    if (flipX_) b = {{-b.max.x, b.min.y}, {-b.min.x, b.max.y}};
    return b;
}

uint64_t SpriteRenderer::drawSignature() const {
    const Look* look = resolved();
    return DrawSignature()
        .add(Renderer::drawSignature())
        .add(look)
        .add(Looks::generation())
        .add(color_)
        .add(static_cast<uint64_t>(flipX_))
        .value();
}

void SpriteRenderer::draw(Painter& painter, const Camera& camera) const {
    const Look* look = resolved();
    if (!look) return;
    WorldFrame frame = worldFrame();
    std::vector<Vec2> screen;
    for (const Look::Part& part : look->parts) {
        screen.clear();
        for (Vec2 p : part.outline) {
            if (flipX_) p.x = -p.x;
            screen.push_back(camera.worldToScreen(frame.apply(p)));
        }
        painter.fillFan(screen, tinted(part.color, color_));
    }
}

}  // namespace engine
