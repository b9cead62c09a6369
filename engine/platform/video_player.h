#pragma once
// Plays a named video clip for its length: the renderer draws it as a title card from this
// component's state. Each audio track has a volume. Playback runs in unscaled time, so a
// stopped game clock does not hold it, and it reports its end once.
// Trace: {"ev":"video","clip","length","volume"} at the start (volume of track 0),
// {"ev":"video-volume","clip","track","volume"}, {"ev":"video-end","clip"}.

#include "engine/core/component.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class VideoPlayer : public Component {
public:
    using EndHandler = std::function<void(VideoPlayer&)>;

    void setClip(std::string name, float lengthSeconds);
    const std::string& clip() const { return clip_; }
    float length() const { return length_; }
    // Starts by itself when its object starts (the default).
    void setPlayOnStart(bool on) { playOnStart_ = on; }

    void play();  // from the beginning
    void stop();
    bool isPlaying() const { return playing_; }
    bool finished() const { return finished_; }
    float time() const { return time_; }  // seconds played

    void setTrackVolume(int track, float volume);  // clamped to 0..1
    float trackVolume(int track) const;            // 1 for a track never set

    // Called once when the clip has played to its end.
    void onEnd(EndHandler handler) { endHandler_ = std::move(handler); }

    void onStart() override;
    void onUpdate() override;
    void describe(nlohmann::json& probe) const override;

private:
    std::string clip_;
    float length_ = 0;
    bool playOnStart_ = true;
    bool playing_ = false;
    bool finished_ = false;
    float time_ = 0;
    std::map<int, float> volumes_;
    EndHandler endHandler_;
};

}  // namespace engine
