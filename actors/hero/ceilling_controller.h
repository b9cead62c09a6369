#pragma once
// Marks a ceiling object of the level; it has no behaviour of its own.

#include "engine/core/engine.h"

namespace game {

class CeillingController : public engine::Component {};

}  // namespace game
