#pragma once
// The game's command line: reads and checks every option into a RunConfig. The three service
// addresses fall back to environment variables when their options are absent.

#include "engine/runner/run_config.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ParsedOptions {
    RunConfig config;
    bool exit = false;   // the program ends at once with exitCode (help, or a bad option)
    int exitCode = 0;    // 0 after --help, 2 for a bad option
    std::string output;  // for standard output (the usage text)
    std::string error;   // for standard error
};

// Looks an environment variable up; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvironmentLookup processEnvironment();

// `args` excludes the program name. Scene names are checked against the scenes registered now.
ParsedOptions parseOptions(const std::vector<std::string>& args,
                           const EnvironmentLookup& environment = processEnvironment());

}  // namespace engine
