/*
 * Stands in for a sound device by recording plays and keeping a map of running loops.
 */
#include "engine/audio/silent_audio.h"

namespace engine {

namespace {
constexpr size_t kMaxRemembered = 4096;  // a long run must not grow without end
}

void SilentAudio::play(const std::string& clip, float volume, float pan) {
    // At 4096 entries the oldest 2048 go, so indexes into plays() shift then.
    if (plays_.size() >= kMaxRemembered) plays_.erase(plays_.begin(), plays_.begin() + kMaxRemembered / 2);
    plays_.push_back({clip, volume, pan});
}

int SilentAudio::startLoop(const std::string& clip, float) {
    int id = nextLoop_++;
    loops_[id] = clip;
    return id;
}

void SilentAudio::setLoopVolume(int, float) {}
void SilentAudio::stopLoop(int loop) { loops_.erase(loop); }

}  // namespace engine
