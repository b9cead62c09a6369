#pragma once
// A hold button for movement (left and right arrows on screen): while a pointer holds it, it
// sets its axis to its value; letting go sets it back to 0 and raises the release flag. Each
// hold button is its own source of the axis, so holding one and letting the other go works.

#include "engine/ui/ui_element.h"

#include <string>

namespace engine {

class AxisButton : public UiElement {
public:
    AxisButton();

    void setAxis(std::string axis, float value);
    bool held() const { return holders_ > 0; }
    void setLook(std::string look) { look_ = std::move(look); }

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event, bool overThis) override;
    void drawElement(Painter& painter, const Rect& rect) override;
    void onDisable() override;

private:
    std::string source() const;
    void feed(float value);

    std::string axis_ = "Horizontal";
    float value_ = 1;
    int holders_ = 0;
    int id_ = 0;
    std::string look_;
};

}  // namespace engine
