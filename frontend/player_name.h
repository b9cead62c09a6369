#pragma once
// The name tag floating over a hero in a network match: shows a player's name, shaped right to
// left, on the text renderer of its own object.

#include "engine/core/engine.h"

#include <string>

namespace game {

class PlayerName : public engine::Component {
public:
    // Shapes `name` and shows it in visual order (the renderer does no bidi pass of its own).
    void setName(const std::string& name);
};

}  // namespace game
