/*
 * Keeps one text with its style and draws it around the object's position on screen. The camera
 * supplies the anchor and the pixel size, and drawText aligns the unwrapped text in a box built
 * around that anchor. Drawing reads only the position from the transform, so the object's rotation
 * and scale leave the text alone.
 */
#include "engine/render/text_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/trace.h"
#include "engine/render/camera.h"
#include "engine/render/draw_signature.h"
#include "engine/render/painter.h"
#include "engine/core/utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TextRenderer::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (Trace::enabled()) Trace::event("text", {{"object", gameObject().name()}, {"text", text_}});
}

void TextRenderer::setLineHeight(float worldUnits) {
    // Zero, negative, infinite and NaN heights are ignored and the previous one stays.
    if (std::isfinite(worldUnits) && worldUnits > 0) lineHeight_ = worldUnits;
}

Bounds TextRenderer::localBounds() const {
    // An estimate that needs no font: visibility only asks whether it is near the view.
    float width = 0.6f * lineHeight_ * static_cast<float>(utf8::length(text_));
    float left = align_ == HAlign::Left ? 0 : align_ == HAlign::Center ? -width / 2 : -width;
    return {{left, -lineHeight_ / 2}, {left + width, lineHeight_ / 2}};
}

uint64_t TextRenderer::drawSignature() const {
    return DrawSignature()
        .add(Renderer::drawSignature())
        .add(text_)
        .add(lineHeight_)
        .add(color_)
        .add(static_cast<uint64_t>(align_))
        .add(static_cast<uint64_t>(visualOrder_))
        .value();
}

void TextRenderer::draw(Painter& painter, const Camera& camera) const {
    if (text_.empty()) return;
    TextStyle style;
    // A height of 0.4 at 100 pixels per unit gives size 40; the clamp holds extreme zooms between
    // 4 and 400.
    style.size = std::clamp(static_cast<int>(std::lround(lineHeight_ * camera.pixelsPerUnit())), 4, 400);
    style.color = color_;
    style.hAlign = align_;
    style.vAlign = VAlign::Middle;
    style.wrap = false;
    style.visualOrder = visualOrder_;
    Vec2 anchor = camera.worldToScreen(transform().position().xy());
    float wide = 4096;  // alignment box around the anchor
    float left = align_ == HAlign::Left ? anchor.x : align_ == HAlign::Center ? anchor.x - wide / 2 : anchor.x - wide;
    // The anchor is the middle of a box two sizes tall, so VAlign::Middle centres the text on it.
    drawText(painter, text_, style, {left, anchor.y - style.size, wide, 2.0f * style.size});
}

}  // namespace engine
