#pragma once
// The `game` program after the game's content is registered: options, then the run.

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// `args` excludes the program name. Usage goes to `out`; problems to `err`.
// Returns the exit code: 0, 2 for bad options, script or start, or the window loop's code.
int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace engine
