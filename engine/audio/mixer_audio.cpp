/*
 * Plays synthesised clips through SDL_mixer. Opening takes the audio subsystem, then the device,
 * and each failure gives back what was already taken; the destructor releases them in reverse.
 * Samples are made once for each name and kind and kept until then, because SDL_mixer reads them
 * in place.
 */
#include "engine/audio/mixer_audio.h"

#include "engine/audio/clip_synth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {
namespace {
constexpr int kLoopChannels = 4;   // channels 0..3 are kept for loops
constexpr int kChannels = 32;
int mixVolume(float v) { return static_cast<int>(std::lround(Audio::clampVolume(v) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The raw samples are handed over without conversion, so the format must match; the rate and
    // channel count reported here shape each clip made later.
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1) {
        error = "the audio device does not take 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // Reserved channels are passed over when a one-shot asks for any free channel.
    Mix_ReserveChannels(kLoopChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(rate, channels));
}

MixerAudio::~MixerAudio() {
    // Playback must stop before the chunks go, since playing channels read from them.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip->chunk);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& name, bool music) {
    // The prefix keeps a tune and a clip of the same name apart, as their samples differ.
    std::string key = (music ? "music:" : "clip:") + name;
    auto it = clips_.find(key);
    if (it != clips_.end()) return it->second->chunk;
    std::vector<int16_t> mono = music ? synthesiseMusic(name, rate_) : synthesiseClip(name, rate_);
    auto clip = std::make_unique<Clip>();
    clip->samples.reserve(mono.size() * channels_);
    // Copies each mono sample to every channel: 5, 7 becomes 5, 5, 7, 7 in stereo.
    for (int16_t s : mono)
        for (int c = 0; c < channels_; ++c) clip->samples.push_back(s);
    // The chunk points into `samples` and does not copy them, so the vector must not change or be
    // freed while the chunk is in use.
    clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                    static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
    Mix_Chunk* made = clip->chunk;
    clips_[key] = std::move(clip);
    return made;
}

void MixerAudio::play(const std::string& clip, float volume, float pan) {
    Mix_Chunk* c = chunk(clip, false);
    if (!c) return;
    int channel = Mix_PlayChannel(-1, c, 0);
    if (channel < 0) return;  // every channel busy: this one is skipped
    Mix_Volume(channel, mixVolume(volume));
    float p = math::clamp(pan, -1, 1);
    // Only the far side is turned down: a pan of 0.5 gives 128 on the left and 255 on the right,
    // and the centre gives 255 on both.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
}

int MixerAudio::startLoop(const std::string& clip, float volume) {
    for (int channel = 0; channel < kLoopChannels; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_Chunk* c = chunk(clip, true);
        if (!c || Mix_PlayChannel(channel, c, -1) < 0) return 0;
        Mix_Volume(channel, mixVolume(volume));
        // Shifted by one so that 0 can mean no loop started.
        return channel + 1;
    }
    return 0;
}

void MixerAudio::setLoopVolume(int loop, float volume) {
    // Ignores the 0 of a failed start and keeps callers away from the one-shot channels.
    if (loop >= 1 && loop <= kLoopChannels) Mix_Volume(loop - 1, mixVolume(volume));
}

void MixerAudio::stopLoop(int loop) {
    if (loop >= 1 && loop <= kLoopChannels) Mix_HaltChannel(loop - 1);
}

}  // namespace engine
