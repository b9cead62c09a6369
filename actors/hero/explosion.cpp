#include "actors/hero/explosion.h"

namespace game {

void Explosion::onUpdate() {
    lifeTimer += engine::Time::deltaTime();
    // Destroyed, not deactivated: an effect does not go back to the pool.
    if (lifeTimer >= maxLifeTime) gameObject().destroy();
}

}  // namespace game
