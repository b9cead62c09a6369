/*
 * Counts playback time for a clip and drives its end; no video is decoded here. play() resets the
 * time and the finished flag, onUpdate() advances until the length is reached, and stop() only
 * halts the count, so a stopped clip reports no end.
 */
#include "engine/platform/video_player.h"

#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void VideoPlayer::setClip(std::string name, float lengthSeconds) {
    clip_ = std::move(name);
    // A negative, NaN or infinite length becomes 0, and such a clip ends at its first update.
    length_ = std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : 0.0f;
}

void VideoPlayer::play() {
    playing_ = true;
    finished_ = false;
    time_ = 0;
    if (Trace::enabled())
        Trace::event("video", {{"clip", clip_}, {"length", length_}, {"volume", trackVolume(0)}});
}

void VideoPlayer::stop() { playing_ = false; }

void VideoPlayer::setTrackVolume(int track, float volume) {
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    volumes_[track] = volume;
    if (Trace::enabled())
        Trace::event("video-volume", {{"clip", clip_}, {"track", track}, {"volume", volume}});
}

float VideoPlayer::trackVolume(int track) const {
    auto it = volumes_.find(track);
    return it == volumes_.end() ? 1.0f : it->second;
}

void VideoPlayer::onStart() {
    if (playOnStart_) play();
}

void VideoPlayer::onUpdate() {
    if (!playing_) return;
    time_ = std::min(length_, time_ + Time::unscaledDeltaTime());
    if (time_ < length_) return;
    // Both flags change before the handler runs, so a handler that calls play() starts the clip
    // anew and is not undone here.
    playing_ = false;
    finished_ = true;
    if (Trace::enabled()) Trace::event("video-end", {{"clip", clip_}});
    if (endHandler_) endHandler_(*this);
}

void VideoPlayer::describe(nlohmann::json& probe) const {
    probe["video"] = {{"clip", clip_}, {"time", time_}, {"playing", playing_}};
}

}  // namespace engine
