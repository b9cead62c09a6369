#include "scenes/prefabs/prefabs.h"

namespace scenes::prefabs {

void registerAll() {
    // Each family's register function is called here.
}

}  // namespace scenes::prefabs
