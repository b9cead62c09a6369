#include "engine/runner/extensions.h"

// Each engine module that takes part in a run declares its install function here.
namespace engine {

void installPlatform();

void installModules() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Modules add their install calls here.
    installPlatform();
}

}  // namespace engine
