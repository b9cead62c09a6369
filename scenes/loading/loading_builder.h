#pragma once
// The "Loading" scene: tips or a waiting text while "GamePlay" loads in the background.

#include "engine/core/engine.h"

namespace scenes::loading {

void build(engine::Scene& scene);

}  // namespace scenes::loading
