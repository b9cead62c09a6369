#pragma once
// The platform module's part in a run: at the start it opens the settings store (a --userdir
// that cannot be made or used stops the run), applies the command line's settings and reads the
// services' configuration (the local network's address among them, lan_network.h); at the end it
// saves the store, waits for the write and abandons web transfers. Also the script commands
// "set KEY VALUE" and "wait-web".
//
// Configuration beyond RunConfig, from the environment: GAME_WEB_SERVICE, GAME_GEO_SERVICE,
// GAME_PROBE_URL (when the command line gives none), GAME_PACKAGE_ID, GAME_VERSION, GAME_AD_*.

#include "engine/runner/run_config.h"

#include <string>
#include <vector>

namespace engine {

class Platform {
public:
    // Returns "" or an error text that stops the run.
    static std::string start(const RunConfig& config);
    static void stop();
    // "set KEY VALUE": VALUE typed as --set does; a missing VALUE is the empty text.
    static std::string setCommand(const std::vector<std::string>& args);
    // "wait-web": the run holds until every web request in flight has its answer (bounded by
    // the requests' time-out), so the answers are handled in the frame that follows.
    static std::string waitWebCommand(const std::vector<std::string>& args);
};

// Registers the hooks and the script command with the runner.
void installPlatform();

}  // namespace engine
