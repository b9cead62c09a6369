#pragma once
// A shine that sweeps across a button again and again: after a random pause between MinDelay
// and MaxDelay it slides from -Offset to Offset (local x) in Speed seconds, jumps back, and
// waits again, for as long as the button lives.

#include "engine/core/engine.h"

namespace engine {
class UiElement;
}

namespace game {

class Shinebutton : public engine::Component {
public:
    engine::Handle<engine::UiElement> shine;
    float Offset = 0;    // local x at the end of a sweep; a sweep starts at -Offset
    float Speed = 1;     // seconds per sweep
    float MinDelay = 0;  // bounds of the pause before each sweep, seconds, both included
    float MaxDelay = 0;

    void onStart() override { startShine(); }
    void startShine();
    void restartShine();
};

}  // namespace game
