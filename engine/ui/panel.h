#pragma once
// A plain coloured rectangle with an optional outline: backgrounds, dialogs, bars. It stops
// pointers from reaching what lies beneath it.

#include "engine/ui/ui_element.h"

namespace engine {

class Panel : public UiElement {
public:
    Panel() { setRaycastTarget(true); }
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }
    void setOutline(Color color, float width) { outline_ = color, outlineWidth_ = width; }

    void drawElement(Painter& painter, const Rect& rect) override;

private:
    Color color_{0.08f, 0.1f, 0.14f, 0.85f};
    Color outline_{0, 0, 0, 0};
    float outlineWidth_ = 0;
};

}  // namespace engine
