#pragma once
// The frame rate, shown twice: FPSControl writes a smoothed whole number into the scene's text
// every frame and draws a once-a-second sample with one decimal in a label at the top left of
// the screen. applicationset asks for 60 frames per second when it is created.

#include "engine/core/engine.h"
#include "engine/render/rect.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class FPSControl : public engine::Component {
public:
    static constexpr float kSmoothing = 0.1f;  // share of the new frame time taken in each frame
    // At a steady rate the smoothed time nears the frame time from below and never reaches it,
    // so the rate is rounded up after this much is taken off, not to the next whole number.
    static constexpr float kRoundingTolerance = 0.001f;
    static constexpr float kSampleSeconds = 1.0f;
    static constexpr int kLabelFontSize = 20;

    engine::Handle<engine::Text> fpsText;  // gets the smoothed rate every frame
    float smoothedFrameTime = 0;           // seconds
    float sampledFps = 0;
    engine::Rect labelRect{25, 25, 100, 25};  // screen pixels from the top left
    engine::Handle<engine::Text> label;       // made at the start, drawn over everything

    // The whole number shown for a smoothed frame time ("" when there is none yet).
    static std::string smoothedText(float frameTime);
    // "FPS: " and the rate with one decimal.
    static std::string labelText(float fps);

    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine sampleFps();
};

class applicationset : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    void onCreate() override;
};

}  // namespace game
