#pragma once
// The enemy family (one prefab file per enemy class: thin.cpp...) and the projectile templates
// ("bullet", "MGbullet", "MHbullet"), with the pool items a level needs of them.

#include "actors/level/object_pooler.h"

#include <vector>

namespace scenes::prefabs {

void registerEnemies();
void registerProjectiles();

// Pool items for every enemy, effect and projectile template above; each may grow.
std::vector<game::ObjectPoolItem> enemyPoolItems();

}  // namespace scenes::prefabs
