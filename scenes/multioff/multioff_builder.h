#pragma once
// The two-player level scene "MultiOff": two players on one device steer the two heroes through
// a two-player Spring level. Built from the level scene's parts (scenes/gameplay), with both
// heroes in play and the two-player pool, win panel and director.

#include "engine/core/engine.h"

namespace scenes::multioff {

void build(engine::Scene& scene);

}  // namespace scenes::multioff
