#pragma once
// The rewarded video's stand-in on screen: while RewardedVideo shows, a dark panel over every
// scene with a title, the seconds left and a Close button ("AdClose") that closes the video
// early. It belongs to no scene; while it shows it takes every pointer, so nothing of the
// scene under it can be clicked. The countdown's end is the video's own (it finishes itself).

#include "engine/core/math.h"
#include "engine/render/rect.h"

#include <string>

namespace engine {

class Painter;

class AdOverlay {
public:
    static constexpr const char* kCloseButton = "AdClose";
    static constexpr Color kBackground{0.06f, 0.06f, 0.08f, 1};

    static bool showing();
    static Rect closeButtonRect();  // logical view pixels, y downward
    // The whole seconds still to watch, as the countdown shows them.
    static int secondsShown();
    static void draw(Painter& painter);

    // Pointers while it shows (the UI system hands them over): pressed and released on Close,
    // the video closes early. A release of a pointer it never had does nothing.
    static void pointerDown(int pointer, Vec2 position);
    static void pointerUp(int pointer, Vec2 position);

    // Whether the runner's "click NAME" means one of its buttons.
    static bool hasButton(const std::string& name);
    // The runner's "click NAME" on it: "" or why it could not.
    static std::string click(const std::string& name);
};

}  // namespace engine
