#pragma once
// Feeds SDL's keyboard and game controller events into engine::Input: keys by name, and the
// "Horizontal"/"Vertical" axes from a controller's left stick or d-pad (source "gamepad").
// Controllers may come and go while the game runs.

#include <SDL_events.h>

#include <cstdint>
#include <string>

namespace engine {

// The engine's name of a key ("A", "Space", "Escape"...), or "" for keys the game does not use.
std::string keyNameFor(SDL_Keycode key);

// A stick position (-32768..32767) and the d-pad as an axis value in -1..1: the d-pad wins,
// and the stick's dead zone counts as 0.
float gamepadAxis(int16_t stick, bool dpadNegative, bool dpadPositive);

class SdlInput {
public:
    // Starts the game controller subsystem and opens the controllers plugged in already.
    static void start();
    static void stop();
    // Keyboard and controller events; returns whether the event was one of them.
    static bool handle(const SDL_Event& event);
};

}  // namespace engine
