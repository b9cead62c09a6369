#include "engine/ui/image.h"

#include "engine/render/look_drawing.h"
#include "engine/render/looks.h"
#include "engine/render/painter.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;
}

void Image::setFillAmount(float amount) { fill_ = std::isfinite(amount) ? math::clamp01(amount) : 0.0f; }

void Image::drawFull(Painter& painter, const Rect& rect) {
    if (!look_.empty()) {
        if (auto look = Looks::find(look_)) drawLookInRect(painter, *look, rect, color_, preserveAspect_);
        return;
    }
    painter.fillRect(rect, color_);
}

std::vector<Vec2> Image::radialOutline(const Rect& rect, float amount, bool clockwise) {
    Vec2 c = rect.center();
    float hx = rect.w * 0.5f, hy = rect.h * 0.5f;
    // Angles run clockwise from straight up; the ray at each one meets the border.
    auto border = [&](float angle) {
        float dx = std::sin(angle), dy = -std::cos(angle);
        if (!clockwise) dx = -dx;
        float t = std::min(std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : INFINITY,
                           std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : INFINITY);
        return Vec2{c.x + dx * t, c.y + dy * t};
    };
    float end = math::clamp01(amount) * 2 * kPi;
    float corner = std::atan2(hx, hy);
    std::vector<Vec2> out{c, border(0)};
    for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
        if (a < end) out.push_back(border(a));
    out.push_back(border(end));
    return out;
}

void Image::drawElement(Painter& painter, const Rect& rect) {
    if (method_ == FillMethod::None || fill_ >= 1.0f) {
        drawFull(painter, rect);
        return;
    }
    if (fill_ <= 0.0f) return;
    if (method_ == FillMethod::Radial) {
        painter.fillFan(radialOutline(rect, fill_, origin_ == FillOrigin::Start), color_);
        return;
    }
    Rect part = rect;
    if (method_ == FillMethod::Horizontal) {
        part.w = rect.w * fill_;
        if (origin_ == FillOrigin::End) part.x = rect.x + rect.w - part.w;
    } else {
        part.h = rect.h * fill_;
        if (origin_ == FillOrigin::Start) part.y = rect.y + rect.h - part.h;
    }
    std::optional<Rect> previous = painter.clip();
    std::optional<Rect> clip = previous ? intersect(*previous, part) : std::optional<Rect>(part);
    if (!clip) return;
    painter.setClip(clip);
    drawFull(painter, rect);
    painter.setClip(previous);
}

}  // namespace engine
