#include "engine/ui/axis_button.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/look_drawing.h"
#include "engine/render/looks.h"
#include "engine/render/painter.h"
#include "engine/ui/touch_controls.h"

#include <cmath>

namespace engine {

AxisButton::AxisButton() {
    static int count = 0;
    id_ = ++count;
    setRaycastTarget(true);
}

std::string AxisButton::source() const { return "joystick:" + std::to_string(id_); }

void AxisButton::feed(float value) { Input::setAxis(axis_, source(), value); }

void AxisButton::setAxis(std::string axis, float value) {
    feed(0);
    axis_ = std::move(axis);
    value_ = std::isfinite(value) ? math::clamp(value, -1, 1) : 0;
    if (held()) feed(value_);
}

void AxisButton::onPointerDown(const PointerEvent&) {
    ++holders_;
    feed(value_);
}

void AxisButton::onPointerUp(const PointerEvent&, bool) {
    if (holders_ == 0) return;
    if (--holders_ == 0) feed(0);
    TouchControls::raiseRelease();
}

void AxisButton::onDisable() {
    holders_ = 0;
    feed(0);
}

void AxisButton::drawElement(Painter& painter, const Rect& rect) {
    Color tint{1, 1, 1, held() ? 0.8f : 0.5f};
    if (!look_.empty()) {
        if (auto look = Looks::find(look_)) drawLookInRect(painter, *look, rect, tint, true);
        return;
    }
    painter.fillRect(rect, {tint.r, tint.g, tint.b, tint.a * 0.5f});
}

}  // namespace engine
