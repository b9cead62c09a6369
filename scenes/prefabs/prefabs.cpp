#include "scenes/prefabs/prefabs.h"

#include "scenes/prefabs/enemies.h"

namespace scenes::prefabs {

void registerAll() {
    // Each family's register function is called here.
    registerEnemies();
    registerProjectiles();
}

}  // namespace scenes::prefabs
