#pragma once
// A run's script: lines of "FRAME COMMAND ARGS" (blank lines and lines starting with '#' are
// skipped), read and checked in full before they run, then run frame by frame. Frame 1 is the
// first frame; frame 0 runs just before frame 1's own commands.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Script {
public:
    // Reads `text` as the lines of a file named `source`. When any line is bad nothing is
    // added and the message ("source:line: ...") is returned; otherwise "".
    std::string add(std::string_view text, const std::string& source);
    // Reads a whole file the same way.
    std::string addFile(const std::string& path);

    // Runs the commands due at `frame`, in order; stops at the first that fails and returns
    // its message ("source:line: command: ..."). Frames are run in increasing order.
    std::string runFrame(long frame);

    // Commands not yet run.
    size_t pending() const { return commands_.size() - next_; }

private:
    struct Command {
        long frame;
        std::string where;  // "source:line"
        std::string name;
        std::vector<std::string> args;
        std::function<std::string(const std::vector<std::string>&)> run;
    };
    // Reads one line that is neither blank nor a comment.
    std::string readLine(std::string_view line, const std::string& where, Command& out) const;

    std::vector<Command> commands_;  // by frame, in the order read; those before next_ have run
    size_t next_ = 0;
    long lastFrameRun_ = 0;
};

}  // namespace engine
