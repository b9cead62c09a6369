#pragma once
// The commands every script knows (keys, axes, switching objects, probes, scene loads, quit):
// how each reads its arguments, what it checks before the run, and what it does.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BuiltinCommand {
    enum class Arguments {
        None,            // quit
        Word,            // exactly one word: a key name
        Text,            // the rest of the line: an object name, a tag, a scene (spaces allowed)
        WordAndNumber,   // a name and a number
    };
    using Check = std::function<std::string(const std::vector<std::string>& args)>;
    using Run = std::function<std::string(const std::vector<std::string>& args)>;

    std::string name;
    Arguments arguments;
    std::string argumentHelp;  // what the arguments are, for messages
    Check check;               // when the script is read; "" or a problem
    Run run;                   // when its frame comes; "" or a problem
};

// The built-in command of that name, or none.
const BuiltinCommand* findBuiltinCommand(std::string_view name);

}  // namespace engine
