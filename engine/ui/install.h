#pragma once
// Joins rendering, the user interface, audio and input to a run: audio starts with the run
// (silent in headless runs), window mode gets its loop, headless runs write the screenshots
// asked for, and the script commands "click", "press" and "type" work.

namespace engine {

void installPresentation();  // idempotent

}  // namespace engine
