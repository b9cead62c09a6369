/*
 * The range, the whole-number mode and new values all pass through fit, but only setValue tells
 * the listener; the other two adjust the value silently.
 */
#include "engine/ui/slider.h"

#include "engine/render/painter.h"

#include <cmath>

namespace engine {

void Slider::setRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    if (max < min) std::swap(min, max);
    min_ = min, max_ = max;
    value_ = fit(value_);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    value_ = fit(value_);
}

float Slider::fit(float value) const {
    // Clamping cannot put a NaN in order, so non-finite input becomes the minimum first.
    if (!std::isfinite(value)) value = min_;
    value = math::clamp(value, min_, max_);
    return whole_ ? std::round(value) : value;
}

void Slider::setValue(float value) {
    float next = fit(value);
    // Also ends the recursion when a listener sets the same value again.
    if (next == value_) return;
    value_ = next;
    if (changed_) changed_(value_);
}

// An empty range reads as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::follow(const PointerEvent& event) {
    if (!interactable_) return;
    Rect r = screenRect();
    if (r.w <= 0) return;
    // On a slider 200 wide at x 100 with range 0..10, a pointer at 150 gives 0.25 and so 2.5.
    setValue(min_ + (max_ - min_) * math::clamp01((event.position.x - r.x) / r.w));
}

void Slider::drawElement(Painter& painter, const Rect& rect) {
    Rect track{rect.x, rect.y + rect.h * 0.3f, rect.w, rect.h * 0.4f};
    painter.fillRect(track, background_);
    float t = normalizedValue();
    painter.fillRect({track.x, track.y, track.w * t, track.h}, fill_);
    float knob = rect.h * 0.5f;
    painter.fillRect({rect.x + rect.w * t - knob * 0.5f, rect.y, knob, rect.h}, handle_);
}

}  // namespace engine
