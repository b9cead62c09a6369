#pragma once
// A horizontal slider over a range: its value is kept inside the range (and whole when asked);
// a pointer pressing or dragging on it sets the value from its position.

#include "engine/ui/ui_element.h"

#include <functional>

namespace engine {

class Slider : public UiElement {
public:
    Slider() { setRaycastTarget(true); }

    void setRange(float min, float max);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setWholeNumbers(bool whole);
    void setValue(float value);  // clamped to the range; tells the listener when it changed
    float value() const { return value_; }
    float normalizedValue() const;
    void setInteractable(bool interactable) { interactable_ = interactable; }
    void onValueChanged(std::function<void(float)> listener) { changed_ = std::move(listener); }

    void setColors(Color background, Color fill, Color handle) { background_ = background, fill_ = fill, handle_ = handle; }

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& event) override { follow(event); }
    void onPointerDrag(const PointerEvent& event) override { follow(event); }
    void drawElement(Painter& painter, const Rect& rect) override;

private:
    void follow(const PointerEvent& event);
    float fit(float value) const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    bool interactable_ = true;
    std::function<void(float)> changed_;
    Color background_{0.15f, 0.15f, 0.18f, 0.9f};
    Color fill_{0.85f, 0.25f, 0.2f, 1};
    Color handle_{0.95f, 0.95f, 0.95f, 1};
};

}  // namespace engine
