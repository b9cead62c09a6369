#pragma once
// Sound for the game: one-shot clips played at a world position with a volume (kept within
// 0..1), and looping clips for music. Every one-shot goes to the trace as
// {"ev":"sound","clip":...,"volume":...,"x":...,"y":...}. Clips are synthesised from their
// names (no sound files). Plays go to SDL_mixer when an audio device is open, else to the
// silent back end, which only records them; headless runs always use the silent one.

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const std::string& clip, float volume, float pan) = 0;  // pan -1..1
    virtual int startLoop(const std::string& clip, float volume) = 0;        // 0: no loop started
    virtual void setLoopVolume(int loop, float volume) = 0;
    virtual void stopLoop(int loop) = 0;
    virtual bool silent() const = 0;
};

class Audio {
public:
    static void playClipAt(const std::string& clip, Vec3 position, float volume = 1.0f);
    // A clip that belongs to no place in the world (UI sounds): played at the listener.
    static void playClip(const std::string& clip, float volume = 1.0f);

    // Loops play in real time, whatever the game's time scale.
    static int startLoop(const std::string& clip, float volume);
    static void setLoopVolume(int loop, float volume);
    static void stopLoop(int loop);

    // Where the player hears from (the camera); sounds to its sides pan that way.
    static void setListener(Vec2 position);
    static Vec2 listener();

    // Opens the audio device through SDL_mixer; on failure stays silent and returns the reason.
    static std::string useDevice();
    static void useSilent();
    static void shutdown();  // back to a fresh silent back end
    static AudioBackend& backend();

    static float clampVolume(float volume);  // 0..1; not a number gives 0
};

}  // namespace engine
