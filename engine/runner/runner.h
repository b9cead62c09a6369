#pragma once
// One run of the game: the start (modules' hooks, trace, seed, first scene), headless frames at
// a fixed frame time with the script's commands before each scene step, and the end (stop
// hooks, scene shutdown, trace closed). The `game` executable and the tests both drive it.
//
//   engine::HeadlessRun run(config);
//   run.queueScript("1 key Space\n30 probe Hero");
//   if (run.start()) run.step(60);
//   int code = run.finish();

#include "engine/runner/run_config.h"
#include "engine/runner/script.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class HeadlessRun {
public:
    static constexpr long kDefaultFrames = 600;
    static constexpr unsigned kDefaultSeed = 5489;  // runs without --seed still repeat exactly

    explicit HeadlessRun(RunConfig config);
    ~HeadlessRun();  // finishes a run that was not finished
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Adds script lines, as if read from a file named `source`; before the start or between
    // steps, for frames still to come. False (and error()) on a bad line; the run will not start.
    bool queueScript(std::string_view text, const std::string& source = "script");

    // Installs the modules, reads the script file, runs the start hooks, opens the trace, seeds
    // the random numbers, resets time and input, and loads the first scene. False on any
    // problem (exit code 2, error() says what); no frame has run then.
    bool start();

    // Runs up to `frames` frames: input edges end, the frame's script commands run, the scene
    // steps, the after-frame hooks see the frame number. Stops early when quit is asked for
    // (by the script, before that frame's scene step, or by the game during a frame), a
    // command or an after-frame hook fails, or the trace file cannot be written. Returns the
    // frames run.
    long step(long frames = 1);
    // Steps until the configured number of frames (600 by default) has run or the run stops.
    void runToEnd();

    // Stop hooks (when the start hooks all succeeded), scene shutdown, trace closed. Once;
    // returns the exit code: 2 as well when the trace could not be written or a screenshot's
    // frame was never reached.
    int finish();

    bool started() const { return started_; }
    // Quit was asked for, or something failed: step() runs no more frames.
    bool stopped() const;
    long frame() const { return frame_; }  // frames run so far
    const std::string& error() const { return error_; }
    int exitCode() const { return error_.empty() ? 0 : 2; }
    const RunConfig& config() const { return config_; }

private:
    bool fail(std::string message);
    // Why this run's trace file could not be written, or "".
    std::string traceProblem() const;

    RunConfig config_;
    Script script_;
    std::string error_;
    long frame_ = 0;
    bool started_ = false;
    bool hooksStarted_ = false;
    bool finished_ = false;
};

// A whole run from a checked configuration: window mode through the window loop a module
// provides (or, without one, a note on `err` and a headless run), otherwise headless.
// Problems go to `err`. Returns the exit code.
int runGame(const RunConfig& config, std::ostream& err);

}  // namespace engine
