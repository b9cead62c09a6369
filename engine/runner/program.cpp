/*
 * Prints what option parsing has to say, then either returns its exit code or hands the parsed
 * configuration to runGame, which shares the same error stream.
 */
#include "engine/runner/program.h"

#include "engine/runner/options.h"
#include "engine/runner/runner.h"

#include <ostream>

namespace engine {

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedOptions options = parseOptions(args);
    if (!options.output.empty()) out << options.output;
    if (!options.error.empty()) err << "game: " << options.error << "\nRun 'game --help' for the options.\n";
    if (options.exit) return options.exitCode;
    return runGame(options.config, err);
}

}  // namespace engine
