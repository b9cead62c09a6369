/*
 * Keeps the process-wide registry through which modules join a run. Start, stop and frame hooks
 * pile up in the order they were added, while a script command or window loop registered again
 * replaces the earlier one. The getters return references and pointers into the registry itself,
 * not copies.
 */
#include "engine/runner/extensions.h"

#include <map>
#include <optional>

namespace engine {
namespace {
struct ExtensionState {
    std::vector<RunnerExtensions::StartHook> start;
    std::vector<RunnerExtensions::StopHook> stop;
    std::map<std::string, RunnerExtensions::ScriptCommand> commands;
    std::optional<RunnerExtensions::WindowLoop> window;
    std::vector<RunnerExtensions::FrameHook> afterFrame;
};
ExtensionState& ext() {
    // Built on first use, so a registration made during static initialisation of another file
    // finds it ready.
    static ExtensionState s;
    return s;
}
}  // namespace

void RunnerExtensions::addStartHook(StartHook hook) { ext().start.push_back(std::move(hook)); }
void RunnerExtensions::addStopHook(StopHook hook) { ext().stop.push_back(std::move(hook)); }
void RunnerExtensions::addScriptCommand(const std::string& name, ScriptCommand command) {
    ext().commands[name] = std::move(command);
}
void RunnerExtensions::setWindowLoop(WindowLoop loop) { ext().window = std::move(loop); }
void RunnerExtensions::addAfterFrameHook(FrameHook hook) { ext().afterFrame.push_back(std::move(hook)); }

const std::vector<RunnerExtensions::StartHook>& RunnerExtensions::startHooks() { return ext().start; }
const std::vector<RunnerExtensions::StopHook>& RunnerExtensions::stopHooks() { return ext().stop; }
const RunnerExtensions::ScriptCommand* RunnerExtensions::scriptCommand(const std::string& name) {
    auto it = ext().commands.find(name);
    // Map entries do not move, so this pointer stays good while other commands are added.
    return it == ext().commands.end() ? nullptr : &it->second;
}
const RunnerExtensions::WindowLoop* RunnerExtensions::windowLoop() {
    return ext().window ? &*ext().window : nullptr;
}
const std::vector<RunnerExtensions::FrameHook>& RunnerExtensions::afterFrameHooks() { return ext().afterFrame; }

}  // namespace engine
