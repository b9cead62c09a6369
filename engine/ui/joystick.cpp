#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/render/looks.h"
#include "engine/render/painter.h"
#include "engine/ui/touch_controls.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Joystick::setAxes(std::string horizontal, std::string vertical) {
    feed({0, 0});
    horizontal_ = std::move(horizontal);
    vertical_ = std::move(vertical);
}

void Joystick::setDeadZone(float deadZone) {
    if (std::isfinite(deadZone)) deadZone_ = math::clamp(deadZone, 0.0f, 0.95f);
}

void Joystick::feed(Vec2 value) {
    value_ = value;
    if (!horizontal_.empty()) Input::setAxis(horizontal_, "joystick", value.x);
    if (!vertical_.empty()) Input::setAxis(vertical_, "joystick", value.y);
}

void Joystick::onPointerDown(const PointerEvent& event) {
    held_ = true;
    onPointerDrag(event);
}

void Joystick::onPointerDrag(const PointerEvent& event) {
    if (!held_) return;
    Rect r = screenRect();
    float radius = std::min(r.w, r.h) * 0.5f;
    if (radius <= 0) return;
    Vec2 offset{(event.position.x - r.center().x) / radius, (r.center().y - event.position.y) / radius};
    float length = offset.length();
    if (length > 1) offset = offset * (1 / length);
    if (length < deadZone_) offset = {0, 0};
    feed(offset);
}

void Joystick::onPointerUp(const PointerEvent&, bool) {
    if (!held_) return;
    held_ = false;
    feed({0, 0});
    TouchControls::raiseRelease();
}

void Joystick::onDisable() {
    if (held_ || value_.x != 0 || value_.y != 0) feed({0, 0});
    held_ = false;
}

void Joystick::drawElement(Painter& painter, const Rect& rect) {
    float side = std::min(rect.w, rect.h);
    Vec2 c = rect.center();
    painter.fillFan(Shape::circle(c, side * 0.5f, {}).outline(), {1, 1, 1, 0.18f});
    Vec2 knob{c.x + value_.x * side * 0.3f, c.y - value_.y * side * 0.3f};
    painter.fillFan(Shape::circle(knob, side * 0.2f, {}).outline(), {1, 1, 1, held_ ? 0.7f : 0.45f});
}

}  // namespace engine
