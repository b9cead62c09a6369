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

std::vector<game::ObjectPoolItem> enemyPoolItems() {
    // The fifty-wave levels ask for up to nine enemies in one frame; all may grow beyond this.
    return {
        {10, engine::Prefab{"Thin"}, true},
        {6, engine::Prefab{"EFthindeath"}, true},
        {4, engine::Prefab{"bullet"}, true},
        {6, engine::Prefab{"MGbullet"}, true},
        {6, engine::Prefab{"MHbullet"}, true},
    };
}

}  // namespace scenes::prefabs
