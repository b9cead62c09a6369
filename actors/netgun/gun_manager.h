#pragma once
// A component of the gun kit with no fields and no behaviour; scenes may carry it.

#include "engine/core/engine.h"

namespace game {

class GunManager : public engine::Component {};

}  // namespace game
