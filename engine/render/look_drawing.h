#pragma once
// Draws a look fitted into a screen rectangle (UI images and buttons with a picture).

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

struct Look;
class Painter;

// The look's bounds are mapped onto the rectangle (y up becomes y down); with preserveAspect
// the look keeps its proportions and is centred.
void drawLookInRect(Painter& painter, const Look& look, const Rect& rect, Color tint, bool preserveAspect);

}  // namespace engine
