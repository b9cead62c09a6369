#pragma once
// An invisible element whose children show only inside its rectangle (a shine sweeping across a
// button, a picture sliding in a frame). It takes no pointers of its own.

#include "engine/ui/ui_element.h"

namespace engine {

class RectMask : public UiElement {
public:
    bool clipsChildren() const override { return true; }
};

}  // namespace engine
