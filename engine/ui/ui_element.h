#pragma once
// Base of the user interface's elements: a rectangle anchored in its parent element's rectangle
// (or in the whole logical view under a root canvas), drawn in screen space over the cameras.
//
// Layout is in logical view pixels with x to the right and y upward: the anchors are fractions
// of the parent's rectangle (0, 0 its bottom left), the element's pivot sits at the anchor point
// moved by anchoredPosition, and size is added to the span between the two anchors (with both
// anchors equal it is the element's size). Children of an object whose element clips (a
// scrolling list) are drawn and hit only inside it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Painter;

struct PointerEvent {
    int pointer = 0;  // 0: the mouse; touches have their own numbers
    Vec2 position;    // logical view pixels, y downward
};

class UiElement : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    void setAnchor(Vec2 both) { anchorMin_ = anchorMax_ = both; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 anchoredPosition() const { return position_; }
    void setAnchoredPosition(Vec2 position) { position_ = position; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    // Fills the parent's rectangle, less a margin on every side.
    void stretch(float margin = 0);

    // The rectangle inside a parent's rectangle (screen pixels, y downward).
    Rect rectIn(const Rect& parent) const;
    // The rectangle on screen, through the parent elements up to the canvas.
    virtual Rect screenRect() const;
    UiElement* parentElement() const;  // the nearest element on an ancestor object

    // Whether the pointer can hit it; a hit goes to the nearest element, from the hit one
    // upward, that handles pointers.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // --- used by the UI system ---
    virtual bool handlesPointer() const { return false; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&, bool /*overThis*/) {}
    virtual bool onScroll(float /*amount*/) { return false; }  // true: taken
    virtual bool clipsChildren() const { return false; }
    virtual void drawElement(Painter&, const Rect&) {}

    void onCreate() override;  // subclasses that override it call it too
    // Probes show the element's place: "anchored" [x, y].
    void describe(nlohmann::json& probe) const override;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 position_;
    Vec2 size_{160, 40};
    bool raycastTarget_ = false;
};

}  // namespace engine
