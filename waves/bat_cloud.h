#pragma once
// A cloud of bats crossing the Grave level: it drifts for its lifetime after each showing and
// then hides itself, which hands it back to the pool for the next showing.

#include "engine/core/engine.h"

namespace game {

class BatCloud : public engine::Component {
public:
    float lifeTime = 4.0f;               // seconds of game time per showing
    engine::Vec2 drift{-1.5f, 0.2f};     // units per second
    float age = 0.0f;

    void onEnable() override { age = 0.0f; }
    void onUpdate() override;
};

}  // namespace game
