#pragma once
// Window mode's main loop: opens the window, then runs frames with the real frame time
// (clamped, so a stall does not throw the game forward), feeding SDL's events to the input
// state and the user interface, until the game quits or the window is closed. Without a
// display it says so and returns 1.

namespace engine {

struct RunConfig;

int runWindowLoop(const RunConfig& config);

}  // namespace engine
