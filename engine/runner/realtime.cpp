/*
 * Registers a start hook that notes the pace and an after-frame hook that sleeps until the frame
 * is due; both share one process-wide Pacing.
 */
#include "engine/runner/realtime.h"

#include "engine/runner/extensions.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

struct Pacing {
    bool on = false;
    double frameTime = 0;
    std::chrono::steady_clock::time_point start;
};

Pacing& pacing() {
    static Pacing p;
    return p;
}

}  // namespace

void installRealtimePacing() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Each start overwrites all three fields, so a second run gets its own clock.
    RunnerExtensions::addStartHook([](const RunConfig& config) {
        Pacing& p = pacing();
        p.on = config.realtime && config.headless;
        p.frameTime = config.frameTime;
        p.start = std::chrono::steady_clock::now();
        return std::string();
    });
    RunnerExtensions::addAfterFrameHook([](long frame) {
        const Pacing& p = pacing();
        if (!p.on) return std::string();
        // Counted from the start, not the previous frame, so a slow frame is made up later: at
        // 1/60 s, frame 120 is due at about 2 s.
        auto due = p.start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(p.frameTime * static_cast<double>(frame)));
        std::this_thread::sleep_until(due);
        return std::string();
    });
}

}  // namespace engine
