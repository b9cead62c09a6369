#pragma once
// The audio back end on SDL_mixer: clips are synthesised once, on first use, at the device's
// rate; music loops play on channels kept apart from the one-shots.

#include "engine/audio/audio.h"

#include <cstdint>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Opens the device; returns nullptr and the reason when there is none.
    static std::unique_ptr<MixerAudio> open(std::string& error);
    ~MixerAudio() override;

    void play(const std::string& clip, float volume, float pan) override;
    int startLoop(const std::string& clip, float volume) override;
    void setLoopVolume(int loop, float volume) override;
    void stopLoop(int loop) override;
    bool silent() const override { return false; }

private:
    struct Clip {
        std::vector<int16_t> samples;  // interleaved for the device's channels
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudio(int rate, int channels) : rate_(rate), channels_(channels) {}
    Mix_Chunk* chunk(const std::string& name, bool music);

    int rate_;
    int channels_;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
};

}  // namespace engine
