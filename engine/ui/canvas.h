#pragma once
// The root of a user interface: a canvas with no canvas above it covers the whole logical view,
// whatever its own layout says; root canvases draw in order of sortingOrder. Disabling a canvas
// (its component, not its object) hides everything below it.

#include "engine/ui/ui_element.h"

namespace engine {

class Canvas : public UiElement {
public:
    Canvas();
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool isRoot() const;
    Rect screenRect() const override;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
