#pragma once
// An effect that removes itself for good after its lifetime.

#include "engine/core/engine.h"

namespace game {

class Explosion : public engine::Component {
public:
    float maxLifeTime = 0.0f;
    float lifeTimer = 0.0f;

    void onStart() override { lifeTimer = 0.0f; }
    void onUpdate() override;
};

}  // namespace game
