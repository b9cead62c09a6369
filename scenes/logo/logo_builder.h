#pragma once
// The "Logo" scene, the first one the game loads: the logo video and the start-up that prepares
// the settings, the frame rate, and the log console that stays for the rest of the run.

#include "engine/core/engine.h"

namespace scenes::logo {

void build(engine::Scene& scene);

}  // namespace scenes::logo
