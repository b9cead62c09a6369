/*
 * Measures the rate in two independent ways: onUpdate keeps a running average of the frame time,
 * while the sampleFps routine looks at a single frame once per interval. Both read unscaled time.
 * onStart builds the label before starting the routine that writes to it.
 */
#include "frontend/frame_rate.h"

#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

// Over every other canvas, as a label drawn on top of the screen would be.
constexpr int kLabelSortingOrder = 1000;

}  // namespace

std::string FPSControl::smoothedText(float frameTime) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!(frameTime > 0) || !std::isfinite(frameTime)) return "";
    // A time of 0.01666666 s gives 60.00002; less the tolerance it rounds up to 60, where it would
    // otherwise show 61.
    return std::to_string(static_cast<long>(std::ceil(1.0f / frameTime - kRoundingTolerance)));
}

std::string FPSControl::labelText(float fps) {
    char text[48];
    std::snprintf(text, sizeof text, "FPS: %.1f", std::isfinite(fps) ? fps : 0.0f);
    return text;
}

void FPSControl::onStart() {
    labelRect = {25, 25, 100, 25};
    engine::Scene& s = scene();
    engine::GameObject& canvas = s.create("fpsLabelCanvas", &gameObject());
    canvas.addComponent<engine::Canvas>().setSortingOrder(kLabelSortingOrder);
    auto& text = s.create("fpsLabel", &canvas).addComponent<engine::Text>();
    text.setAnchor({0, 1});
    text.setPivot({0, 1});
    // Negated because labelRect counts downward from the top and anchored positions count upward.
    text.setAnchoredPosition({labelRect.x, -labelRect.y});
    text.setSize({labelRect.w, labelRect.h});
    text.setFontSize(kLabelFontSize);
    text.setWrap(false);
    text.setRaycastTarget(false);
    label = &text;
    startRoutine(sampleFps());
}

engine::Routine FPSControl::sampleFps() {
    for (;;) {
        // The frame's real length: a paused game's frames still take time.
        float frame = engine::Time::unscaledDeltaTime();
        if (frame > 0) sampledFps = 1.0f / frame;
        if (label) label->setText(labelText(sampledFps));
        co_await engine::waitSeconds(kSampleSeconds);
    }
}

void FPSControl::onUpdate() {
    // Starting from 0 with frames of 0.02 s, the average goes 0.002, 0.0038 and so on, so the
    // shown rate begins near 500 and falls towards 50.
    smoothedFrameTime += (engine::Time::unscaledDeltaTime() - smoothedFrameTime) * kSmoothing;
    std::string shown = smoothedText(smoothedFrameTime);
    if (fpsText && !shown.empty()) fpsText->setText(shown);
}

void applicationset::onCreate() { engine::Window::setFrameCap(kTargetFrameRate); }

}  // namespace game
