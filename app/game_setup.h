#pragma once
// Hands the game's scenes and templates to the engine; the executable and the tests call it.

namespace app {

void registerGame();

}  // namespace app
