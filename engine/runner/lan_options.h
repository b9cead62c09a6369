#pragma once
// The command-line options of local network play and of real-time pacing, kept apart from the
// rest of the options: --lan-address (else GAME_LAN_ADDRESS), --lan-port, --lan-client-port and
// --realtime.

#include "engine/runner/options.h"

#include <string>

namespace CLI {
class App;
}

namespace engine {

struct LanTypedOptions {
    std::string address, port, clientPort;
    bool realtime = false;
};

void addLanOptions(CLI::App& app, LanTypedOptions& typed);
// Checks what was typed into `config`; returns the first problem, or "".
std::string convertLanOptions(const LanTypedOptions& typed, const CLI::App& app, const EnvironmentLookup& environment,
                              RunConfig& config);

}  // namespace engine
