#pragma once
// Game time: the global time scale, scaled and unscaled frame times, the fixed physics step.
// The time scale is engine-wide and survives scene loads.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxStepsPerFrame = 5;

    static float timeScale() { return state().timeScale; }
    static void setTimeScale(float scale);

    // Scaled, this frame; inside the physics phase, the fixed step.
    static float deltaTime() { return state().inPhysicsStep ? kFixedStep : state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float fixedDeltaTime() { return kFixedStep; }
    static double time() { return state().gameTime; }                 // scaled game time since start
    static double unscaledTime() { return state().unscaledTime; }
    static int64_t frameCount() { return state().frame; }
    static bool inPhysicsStep() { return state().inPhysicsStep; }

    // Driven by the frame loop only.
    struct State {
        float timeScale = 1.0f;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double gameTime = 0.0;
        double unscaledTime = 0.0;
        double physicsAccumulator = 0.0;
        int64_t frame = 0;
        bool inPhysicsStep = false;
    };
    static State& state();
    static void reset();  // a fresh run (tests, runner)
};

}  // namespace engine
