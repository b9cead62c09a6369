/*
 * Runs the register functions of the template families one after another. The projectile family,
 * for one, defines its looks before its templates. The scene registry calls this before it
 * registers any scene.
 */
#include "scenes/prefabs/prefabs.h"

#include "scenes/prefabs/bosses.h"
#include "scenes/prefabs/effects_bat_cloud.h"
#include "scenes/prefabs/enemies.h"
#include "scenes/prefabs/hero.h"
#include "scenes/prefabs/name_tag.h"
#include "scenes/prefabs/network_gun.h"
#include "scenes/prefabs/network_heroes.h"

namespace scenes::prefabs {

void registerAll() {
    // Each family's register function is called here.
    registerHeroes();
    registerBatCloudFx();
    registerEnemies();
    registerBosses();
    registerProjectiles();
    registerNameTag();
    registerNetworkBullet();
    registerNetworkHeroes();
}

}  // namespace scenes::prefabs
