#include "engine/ui/ad_overlay.h"

#include "engine/core/trace.h"
#include "engine/platform/ads.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/render/view.h"

#include <cmath>
#include <set>

namespace engine {
namespace {

constexpr float kButtonWidth = 160, kButtonHeight = 56, kMargin = 32;
constexpr Color kButton{0.86f, 0.86f, 0.9f, 1}, kButtonHeld{0.62f, 0.62f, 0.68f, 1}, kButtonText{0.08f, 0.08f, 0.1f, 1};
constexpr Color kTitle{1, 1, 1, 1}, kHint{0.62f, 0.62f, 0.68f, 1};

// Pointers that went down on Close and have not come up yet.
std::set<int>& holders() {
    static std::set<int> held;
    return held;
}

// A pointer held when the video ended must not close the next one.
bool showingNow() {
    bool on = RewardedVideo::instance().showing();
    if (!on) holders().clear();
    return on;
}

void closeEarly() {
    if (Trace::enabled()) Trace::event("click", {{"object", AdOverlay::kCloseButton}});
    holders().clear();
    RewardedVideo::instance().closeEarly();
}

void centred(Painter& painter, const std::string& text, int size, Color color, const Rect& box) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.hAlign = HAlign::Center;
    style.vAlign = VAlign::Middle;
    style.wrap = false;
    drawText(painter, text, style, box);
}

}  // namespace

bool AdOverlay::showing() { return showingNow(); }

Rect AdOverlay::closeButtonRect() {
    return {View::kWidth - kMargin - kButtonWidth, kMargin, kButtonWidth, kButtonHeight};
}

int AdOverlay::secondsShown() { return static_cast<int>(std::ceil(RewardedVideo::instance().secondsLeft())); }

void AdOverlay::draw(Painter& painter) {
    if (!showingNow()) return;
    constexpr float w = View::kWidth;
    painter.setClip(std::nullopt);
    painter.fillRect({0, 0, w, View::kHeight}, kBackground);
    centred(painter, "Rewarded video", 44, kTitle, {0, 150, w, 70});
    int seconds = secondsShown();
    centred(painter, std::to_string(seconds), 120, kTitle, {0, 240, w, 170});
    centred(painter, seconds == 1 ? "second left" : "seconds left", 28, kHint, {0, 410, w, 44});
    centred(painter, "Watch to the end for the reward", 22, kHint, {0, 470, w, 36});
    Rect button = closeButtonRect();
    painter.fillRect(button, holders().empty() ? kButton : kButtonHeld);
    centred(painter, "Close", 28, kButtonText, button);
}

void AdOverlay::pointerDown(int pointer, Vec2 position) {
    if (showingNow() && closeButtonRect().contains(position)) holders().insert(pointer);
}

void AdOverlay::pointerUp(int pointer, Vec2 position) {
    if (!showingNow() || holders().erase(pointer) == 0) return;
    if (closeButtonRect().contains(position)) closeEarly();
}

bool AdOverlay::hasButton(const std::string& name) { return name == kCloseButton; }

std::string AdOverlay::click(const std::string& name) {
    if (!hasButton(name)) return "the rewarded video has no button " + name;
    if (!showingNow()) return "button " + name + " is not showing: no rewarded video is on screen";
    closeEarly();
    return "";
}

}  // namespace engine
