#pragma once
// An on/off box; a click on it (released over it) flips it and tells the listener.

#include "engine/ui/ui_element.h"

#include <functional>

namespace engine {

class Toggle : public UiElement {
public:
    Toggle() { setRaycastTarget(true); }

    void setIsOn(bool on);  // tells the listener when it changed
    bool isOn() const { return on_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    void onValueChanged(std::function<void(bool)> listener) { changed_ = std::move(listener); }

    bool handlesPointer() const override { return true; }
    void onPointerUp(const PointerEvent& event, bool overThis) override;
    void drawElement(Painter& painter, const Rect& rect) override;

private:
    bool on_ = false;
    bool interactable_ = true;
    std::function<void(bool)> changed_;
};

}  // namespace engine
