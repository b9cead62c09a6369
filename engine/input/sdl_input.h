#pragma once
// Feeds SDL's keyboard and game controller events into engine::Input: keys by name, and the
// controllers into Gamepads (seats by connection order, the axes from the left stick or d-pad).
// Controllers may come and go while the game runs.

#include "engine/input/gamepads.h"

#include <SDL_events.h>

#include <cstdint>
#include <string>

namespace engine {

// The engine's name of a key ("A", "Space", "Escape"...), or "" for keys the game does not use.
std::string keyNameFor(SDL_Keycode key);

class SdlInput {
public:
    // Starts the game controller subsystem and opens the controllers plugged in already.
    static void start();
    static void stop();
    // Keyboard and controller events; returns whether the event was one of them.
    static bool handle(const SDL_Event& event);
};

}  // namespace engine
