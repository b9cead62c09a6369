// The enemy family: every enemy class registers its template here.
#include "scenes/prefabs/enemies.h"

#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "scenes/prefabs/enemy_parts.h"
#include "scenes/prefabs/thin.h"

namespace scenes::prefabs {

void registerEnemies() {
    engine::Layers::define(kEnemyLayer, "Enemy");
    engine::Physics::ignoreLayerCollision(kEnemyLayer, kEnemyLayer);
    registerThin();
}

}  // namespace scenes::prefabs
