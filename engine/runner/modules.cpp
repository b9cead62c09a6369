#include "engine/runner/extensions.h"
#include "engine/runner/realtime.h"
#include "engine/ui/install.h"

// Each engine module that takes part in a run declares its install function here.
namespace engine {

void installPlatform();

void installModules() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    installPlatform();
    installPresentation();
    installRealtimePacing();
}

}  // namespace engine
