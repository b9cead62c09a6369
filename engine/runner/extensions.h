#pragma once
// How engine modules take part in a run without the runner knowing them: start and stop
// hooks, script commands, and the window loop. Each module's install function registers here;
// engine::installModules() calls them all.

#include "engine/runner/run_config.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class RunnerExtensions {
public:
    // After the options are read and before the first scene loads; returns an error text
    // to stop the run (exit code 2), or "".
    using StartHook = std::function<std::string(const RunConfig&)>;
    // When the run ends (after the last frame, before the scene is torn down).
    using StopHook = std::function<void()>;
    // A script command: gets its arguments, returns an error text or "".
    using ScriptCommand = std::function<std::string(const std::vector<std::string>& args)>;
    // Window mode's main loop: runs frames until quit; returns the exit code.
    using WindowLoop = std::function<int(const RunConfig&)>;
    // Called after every headless frame with the frame number (screenshots); returns an error
    // text that ends the run (exit code 2), or "".
    using FrameHook = std::function<std::string(long frame)>;

    static void addStartHook(StartHook hook);
    static void addStopHook(StopHook hook);
    static void addScriptCommand(const std::string& name, ScriptCommand command);
    static void setWindowLoop(WindowLoop loop);
    static void addAfterFrameHook(FrameHook hook);

    static const std::vector<StartHook>& startHooks();
    static const std::vector<StopHook>& stopHooks();
    static const ScriptCommand* scriptCommand(const std::string& name);
    static const WindowLoop* windowLoop();
    static const std::vector<FrameHook>& afterFrameHooks();
};

// Registers every engine module's extensions once (idempotent).
void installModules();

}  // namespace engine
