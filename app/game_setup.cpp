/*
 * Forwards to the scene registry, so callers need not include it.
 */
#include "app/game_setup.h"

#include "scenes/registry.h"

namespace app {

void registerGame() { scenes::registerAll(); }

}  // namespace app
