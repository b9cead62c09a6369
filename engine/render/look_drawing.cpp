/*
 * Maps a look's outlines from its own bounds into a screen rectangle and fills each part as a fan,
 * in the order of the parts.
 */
#include "engine/render/look_drawing.h"

#include "engine/render/looks.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

void drawLookInRect(Painter& painter, const Look& look, const Rect& rect, Color tint, bool preserveAspect) {
    float bw = look.bounds.max.x - look.bounds.min.x, bh = look.bounds.max.y - look.bounds.min.y;
    if (bw <= 0 || bh <= 0) return;
    float sx = rect.w / bw, sy = rect.h / bh;
    float ox = rect.x, oy = rect.y;
    if (preserveAspect) {
        // The smaller scale fits both ways: bounds of 2 by 1 in a 100 by 100 rectangle give 50,
        // and oy moves down 25 to centre the result.
        float s = std::min(sx, sy);
        ox += (rect.w - bw * s) * 0.5f;
        oy += (rect.h - bh * s) * 0.5f;
        sx = sy = s;
    }
    std::vector<Vec2> screen;
    for (const Look::Part& part : look.parts) {
        screen.clear();
        for (Vec2 p : part.outline)
            screen.push_back({ox + (p.x - look.bounds.min.x) * sx, oy + (look.bounds.max.y - p.y) * sy});
        painter.fillFan(screen, tinted(part.color, tint));
    }
}

}  // namespace engine
