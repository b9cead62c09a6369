#pragma once
// The audio back end without a device: it plays nothing and remembers what was asked.

#include "engine/audio/audio.h"

#include <map>

namespace engine {

class SilentAudio : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float volume;
        float pan;
    };

    void play(const std::string& clip, float volume, float pan) override;
    int startLoop(const std::string& clip, float volume) override;
    void setLoopVolume(int loop, float volume) override;
    void stopLoop(int loop) override;
    bool silent() const override { return true; }

    const std::vector<Play>& plays() const { return plays_; }
    // The loops playing now: loop id to clip name.
    const std::map<int, std::string>& loops() const { return loops_; }

private:
    std::vector<Play> plays_;
    std::map<int, std::string> loops_;
    int nextLoop_ = 1;
};

}  // namespace engine
