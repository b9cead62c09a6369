#pragma once
// An on-screen joystick: a pointer held on it and moved from its centre feeds the axes
// "Horizontal" and "Vertical" (source "joystick") in -1..1; letting go returns them to 0 and
// raises the on-screen controls' release flag.

#include "engine/ui/ui_element.h"

#include <string>

namespace engine {

class Joystick : public UiElement {
public:
    Joystick() { setRaycastTarget(true); }

    void setAxes(std::string horizontal, std::string vertical);
    void setDeadZone(float deadZone);  // fraction of the radius that counts as centre
    Vec2 value() const { return value_; }  // x right, y up
    bool held() const { return held_; }

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event, bool overThis) override;
    void drawElement(Painter& painter, const Rect& rect) override;
    void onDisable() override;

private:
    void feed(Vec2 value);

    std::string horizontal_ = "Horizontal";
    std::string vertical_ = "Vertical";
    float deadZone_ = 0.15f;
    Vec2 value_;
    bool held_ = false;
};

}  // namespace engine
