/*
 * Holds one on/off state: a release over the box flips it only while interactable, whereas setIsOn
 * works regardless.
 */
#include "engine/ui/toggle.h"

#include "engine/render/painter.h"

#include <algorithm>

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    // Stored before the call, so a listener that reads the state or sets it again sees the new
    // one.
    on_ = on;
    if (changed_) changed_(on_);
}

void Toggle::onPointerUp(const PointerEvent&, bool overThis) {
    if (interactable_ && overThis) setIsOn(!on_);
}

void Toggle::drawElement(Painter& painter, const Rect& rect) {
    float side = std::min(rect.w, rect.h);
    Rect box{rect.x, rect.y + (rect.h - side) * 0.5f, side, side};
    painter.fillRect(box, {0.95f, 0.95f, 0.95f, interactable_ ? 1.0f : 0.5f});
    if (on_) painter.fillRect({box.x + side * 0.2f, box.y + side * 0.2f, side * 0.6f, side * 0.6f}, {0.15f, 0.55f, 0.25f, 1});
}

}  // namespace engine
