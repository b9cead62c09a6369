/*
 * Drives a blank scene through the global scene manager in frames of fixed length, until a count,
 * a condition or an amount of game time is reached. The constructor and destructor both reset the
 * manager and the clock, so two runners alive together would disturb each other.
 */
#include "tests/support/frame_runner.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

#include <chrono>
#include <thread>

namespace testsupport {

FrameRunner::FrameRunner(std::string sceneName) {
    engine::SceneManager::resetAll();
    engine::Time::reset();
    engine::SceneManager::registerScene(sceneName, [](engine::Scene&) {});
    engine::SceneManager::load(sceneName);
}

FrameRunner::~FrameRunner() {
    engine::SceneManager::resetAll();
    engine::Time::reset();
}

void FrameRunner::frames(int count) {
    for (int i = 0; i < count; ++i) engine::SceneManager::runFrame(kFrameTime);
}

bool FrameRunner::until(const std::function<bool()>& done, double wallSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        // Checked after `done`, so a condition that already holds returns true without running a
        // frame, even with no time allowed.
        if (std::chrono::steady_clock::now() > deadline) return false;
        frames(1);
        std::this_thread::yield();
    }
    return true;
}

void FrameRunner::forSeconds(double seconds) {
    // The loop's small tolerance keeps rounding in the summed frame times from costing an extra
    // frame: 0.5 s should take 30 frames of 1/60 s, not 31.
    double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end - 1e-9) frames(1);
}

}  // namespace testsupport
