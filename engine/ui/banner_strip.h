#pragma once
// The banner ads' stand-in on screen: every visible BannerView is a thin labelled strip at the
// bottom (or top) of the view, centred, over every scene. It takes no pointers: the stand-in
// has nothing to open, and the scene's controls under it keep working.

#include "engine/platform/ads.h"
#include "engine/render/rect.h"

namespace engine {

class Painter;

class BannerStrip {
public:
    static constexpr float kWidth = 640, kHeight = 50;
    static constexpr Color kBackground{0.9f, 0.9f, 0.86f, 1};

    static Rect rectFor(AdPosition position);
    static void draw(Painter& painter);  // every visible banner
};

}  // namespace engine
