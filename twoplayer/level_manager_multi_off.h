#pragma once
// The two-player scene's level manager: present in the scene, with nothing to do; the director
// and the heroes set the level up themselves.

#include "engine/core/engine.h"

namespace game {

class LevelManagerMultiOff : public engine::Component {};

}  // namespace game
