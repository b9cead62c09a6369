/*
 * Passes sound calls to one shared back end after limiting the volume and working out the pan from
 * the listener's position. The back end starts out silent, so calls work before a device is
 * opened, and switching replaces the whole object. Loop numbers belong to the back end that gave
 * them.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/core/trace.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPanDistance = 12.0f;  // world units to one side for a sound fully in one ear

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    Vec2 listener;
};

AudioState& state() {
    // Made on first use, so it is ready even for a call during static initialisation.
    static AudioState s;
    return s;
}

}  // namespace

// Infinity also gives 0, not 1, because the finite test comes before the clamp.
float Audio::clampVolume(float volume) { return std::isfinite(volume) ? math::clamp01(volume) : 0.0f; }

void Audio::playClipAt(const std::string& clip, Vec3 position, float volume) {
    volume = clampVolume(volume);
    if (Trace::enabled())
        Trace::event("sound", {{"clip", clip}, {"volume", volume}, {"x", position.x}, {"y", position.y}});
    // With the listener at x 4, a sound at x 10 gives 6 / 12 = 0.5, half way right; one at x 40
    // gives 3, clamped to 1 below. A position that is not finite plays in the centre.
    float pan = std::isfinite(position.x) ? (position.x - state().listener.x) / kPanDistance : 0.0f;
    state().backend->play(clip, volume, math::clamp(pan, -1, 1));
}

void Audio::playClip(const std::string& clip, float volume) {
    Vec2 at = state().listener;
    playClipAt(clip, {at.x, at.y, 0}, volume);
}

int Audio::startLoop(const std::string& clip, float volume) { return state().backend->startLoop(clip, clampVolume(volume)); }
void Audio::setLoopVolume(int loop, float volume) { state().backend->setLoopVolume(loop, clampVolume(volume)); }
void Audio::stopLoop(int loop) { state().backend->stopLoop(loop); }

void Audio::setListener(Vec2 position) { state().listener = position; }
Vec2 Audio::listener() { return state().listener; }

std::string Audio::useDevice() {
    std::string error;
    auto mixer = MixerAudio::open(error);
    if (!mixer) {
        useSilent();
        return error;
    }
    state().backend = std::move(mixer);
    return "";
}

void Audio::useSilent() { state().backend = std::make_unique<SilentAudio>(); }
void Audio::shutdown() { useSilent(); }
AudioBackend& Audio::backend() { return *state().backend; }

}  // namespace engine
