/*
 * Ties one audio loop to the component's enabled state, with a non-zero `loop_` as the mark that
 * it is playing.
 */
#include "engine/audio/music.h"

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/trace.h"

namespace engine {

std::string Music::clipName() const { return clip_.empty() ? gameObject().name() : clip_; }

void Music::setClip(std::string clip) {
    bool wasPlaying = playing();
    // Stopping comes before the name changes, so the trace reports the end of the old clip.
    stop();
    clip_ = std::move(clip);
    if (wasPlaying) start();
}

void Music::setVolume(float volume) {
    volume_ = Audio::clampVolume(volume);
    if (loop_) Audio::setLoopVolume(loop_, volume_);
}

void Music::start() {
    // Repeated starts keep the running loop; after a failed start `loop_` is still 0, so a later
    // one tries again.
    if (loop_) return;
    loop_ = Audio::startLoop(clipName(), volume_);
    if (loop_ && Trace::enabled()) Trace::event("music", {{"clip", clipName()}, {"playing", true}});
}

void Music::stop() {
    if (!loop_) return;
    Audio::stopLoop(loop_);
    loop_ = 0;
    if (Trace::enabled()) Trace::event("music", {{"clip", clipName()}, {"playing", false}});
}

}  // namespace engine
