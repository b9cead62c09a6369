#pragma once
// A strip that a pointer drags: each move of a pointer that pressed it reports how far it went
// (logical view pixels, y downward) to the listener, which moves whatever the strip belongs to
// (a window's title bar). It draws nothing of its own.

#include "engine/ui/ui_element.h"

#include <functional>

namespace engine {

class DragHandle : public UiElement {
public:
    DragHandle() { setRaycastTarget(true); }
    void onDrag(std::function<void(Vec2 delta)> listener) { listener_ = std::move(listener); }

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& event) override { last_ = event.position; }
    void onPointerDrag(const PointerEvent& event) override {
        Vec2 delta{event.position.x - last_.x, event.position.y - last_.y};
        last_ = event.position;
        if (listener_) listener_(delta);
    }

private:
    std::function<void(Vec2)> listener_;
    Vec2 last_;
};

}  // namespace engine
