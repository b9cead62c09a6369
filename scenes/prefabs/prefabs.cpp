#include "scenes/prefabs/prefabs.h"

#include "scenes/prefabs/effects_bat_cloud.h"

namespace scenes::prefabs {

void registerAll() {
    // Each family's register function is called here.
    registerBatCloudFx();
}

}  // namespace scenes::prefabs
