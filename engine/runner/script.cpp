/*
 * Reads script text into a queue of commands ordered by frame, and runs those that are due. add()
 * splits the text into lines and has readLine() turn each into a Command holding its arguments and
 * the function to call; runFrame() later walks the queue from next_. Names are resolved while
 * reading, so the modules' commands must be registered before any text is added. Failures travel
 * back as message strings, with "" meaning success.
 */
#include "engine/runner/script.h"

#include "engine/runner/extensions.h"
#include "engine/runner/user_text.h"
#include "engine/runner/script_commands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Drops a trailing '\r' too, so files with Windows line endings read the same. The result is a
// view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && (isSpace(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The first word of `text` and what follows it, trimmed.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    text = trim(text);
    size_t end = 0;
    while (end < text.size() && !isSpace(text[end])) ++end;
    return {text.substr(0, end), trim(text.substr(end))};
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    for (auto [word, rest] = splitWord(text); !word.empty(); std::tie(word, rest) = splitWord(rest))
        out.emplace_back(word);
    return out;
}

// Frame 0 runs together with frame 1, before it.
long runsAt(long frame) { return std::max(frame, 1L); }

}  // namespace

std::string Script::readLine(std::string_view line, const std::string& where, Command& out) const {
    auto [frameText, afterFrame] = splitWord(line);
    auto [name, argumentText] = splitWord(afterFrame);
    // Tested before the number, so a line such as "30" alone gets the message about the whole
    // format.
    if (name.empty()) return where + ": expected FRAME COMMAND ARGS, got " + inQuotes(trim(line));

    auto frame = parseWholeNumber(frameText);
    if (!frame) return where + ": the frame number must be a whole number, got " + inQuotes(frameText);
    if (*frame < 0) return where + ": the frame number must not be negative, got " + inQuotes(frameText);
    out.frame = *frame;
    out.name = std::string(name);

    // Built-in commands are looked up first, so a module's command with the same name is not
    // reached.
    if (const BuiltinCommand* builtin = findBuiltinCommand(name)) {
        using A = BuiltinCommand::Arguments;
        std::string usage = where + ": " + out.name + ": expected " +
                            (builtin->arguments == A::None ? "no arguments" : builtin->argumentHelp);
        switch (builtin->arguments) {
            case A::None:
                if (!argumentText.empty()) return usage;
                break;
            case A::Word:
            case A::WordAndNumber:
                out.args = words(argumentText);
                if (out.args.size() != (builtin->arguments == A::Word ? 1u : 2u)) return usage;
                break;
            case A::Text:
                if (argumentText.empty()) return usage;
                // The rest of the line stays one argument, inner spaces included: "10 probe Big
                // Door" passes "Big Door".
                out.args = {std::string(argumentText)};
                break;
        }
        // Runs after the argument count is settled, so a check may index the arguments it expects.
        if (std::string problem = builtin->check(out.args); !problem.empty())
            return where + ": " + out.name + ": " + problem;
        out.run = builtin->run;
        return "";
    }
    if (const RunnerExtensions::ScriptCommand* command = RunnerExtensions::scriptCommand(out.name)) {
        // A module's command gets its words unchecked here; a wrong argument can show up only when
        // the command runs.
        out.args = words(argumentText);
        out.run = *command;
        return "";
    }
    return where + ": unknown command " + inQuotes(name);
}

std::string Script::add(std::string_view text, const std::string& source) {
    // Commands gather here first and join the queue only when the whole text has been read, which
    // is how one bad line leaves the queue untouched.
    std::vector<Command> read;
    int lineNumber = 0;
    // Starts again at 0 for each call, so a text added later may begin at an earlier frame than
    // the previous text ended on.
    long previousFrame = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') continue;

        std::string where = source + ":" + std::to_string(lineNumber);
        Command command;
        if (std::string problem = readLine(content, where, command); !problem.empty()) return problem;
        if (command.frame < previousFrame)
            return where + ": frame " + std::to_string(command.frame) + " comes after frame " +
                   std::to_string(previousFrame) + " (frames must not go backwards)";
        // After frame 5 has run, a line for frame 5 is refused and one for frame 6 accepted. Frame
        // 0 counts as frame 1 here.
        if (lastFrameRun_ > 0 && runsAt(command.frame) <= lastFrameRun_)
            return where + ": frame " + std::to_string(command.frame) + " has already run";
        previousFrame = command.frame;
        command.where = std::move(where);
        read.push_back(std::move(command));
    }
    // Lines added later run after those already queued for the same frame.
    for (auto& command : read) {
        // The search begins at next_, so nothing lands among commands that have run and next_
        // stays correct. With frames 3, 5, 9 waiting, a new 5 goes between 5 and 9.
        auto at = std::upper_bound(commands_.begin() + static_cast<long>(next_), commands_.end(), command.frame,
                                   [](long frame, const Command& c) { return frame < c.frame; });
        commands_.insert(at, std::move(command));
    }
    return "";
}

std::string Script::addFile(const std::string& path) {
    std::error_code error;
    std::ifstream file;
    // The error_code overload reports a bad path as false instead of throwing, and a folder is
    // turned away before it is opened.
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) return path + ": cannot read the script file";
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return path + ": cannot read the script file";
    return add(text.str(), path);
}

std::string Script::runFrame(long frame) {
    // Recorded even when no command is due, because add() uses it to refuse frames that are past.
    lastFrameRun_ = std::max(lastFrameRun_, frame);
    while (next_ < commands_.size() && runsAt(commands_[next_].frame) <= frame) {
        // next_ moves on before the call, so a command that fails is not run again and no longer
        // counts as pending.
        const Command& command = commands_[next_++];
        if (std::string problem = command.run(command.args); !problem.empty())
            return command.where + ": " + command.name + ": " + problem;
    }
    return "";
}

}  // namespace engine
