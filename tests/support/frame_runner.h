#pragma once
// Runs frames of a blank scene at a fixed frame time, for tests of services that hand their
// results back at the start of a frame. Resets the scene manager and the clock at both ends.

#include <functional>
#include <string>

namespace testsupport {

class FrameRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit FrameRunner(std::string sceneName = "Blank");
    ~FrameRunner();
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    void frames(int count = 1);
    // Runs frames until `done` holds or `wallSeconds` of real time have passed (for work on
    // other threads). Returns whether `done` held.
    bool until(const std::function<bool()>& done, double wallSeconds = 10.0);
    // Runs frames until `seconds` of game time have passed.
    void forSeconds(double seconds);
};

}  // namespace testsupport
