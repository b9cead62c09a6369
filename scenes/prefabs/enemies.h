#pragma once
// The enemy family (one prefab file per enemy class: thin.cpp...) and the projectile templates
// ("bullet", "MGbullet", "MHbullet").

namespace scenes::prefabs {

void registerEnemies();
void registerProjectiles();

}  // namespace scenes::prefabs
