// The enemy family: every enemy class registers its template here.
#include "scenes/prefabs/enemies.h"

#include "scenes/prefabs/dog.h"
#include "scenes/prefabs/fat.h"
#include "scenes/prefabs/muzzis.h"
#include "scenes/prefabs/network_thin.h"
#include "scenes/prefabs/thin.h"
#include "services/physics_layers.h"

namespace scenes::prefabs {

void registerEnemies() {
    game::layers::defineLayers();
    registerThin();
    registerNetworkThin();
    registerFat();
    registerDog();
    registerMuzzis();
}

}  // namespace scenes::prefabs
