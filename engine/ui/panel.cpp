/*
 * Draws the fill first, so the outline painted after it stays visible on top.
 */
#include "engine/ui/panel.h"

#include "engine/render/painter.h"

namespace engine {

void Panel::drawElement(Painter& painter, const Rect& rect) {
    painter.fillRect(rect, color_);
    painter.outlineRect(rect, outline_, outlineWidth_);
}

}  // namespace engine
