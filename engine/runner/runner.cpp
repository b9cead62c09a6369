/*
 * Carries one run from its configuration to an exit code. start() checks the configuration, runs
 * the hooks and loads the scene; step() then alternates script commands and scene frames, and
 * finish() takes everything down again. The error text is the shared state: once it is set, no
 * further frame runs and the exit code is 2. Scene, input, time, random and trace state are
 * process-wide, so runs follow one another rather than overlap.
 */
#include "engine/runner/runner.h"

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/input/input.h"
#include "engine/runner/extensions.h"

#include <cmath>
#include <ostream>
#include <random>

namespace engine {

HeadlessRun::HeadlessRun(RunConfig config) : config_(std::move(config)) {
    installModules();  // module script commands must be known before any line is read
}

HeadlessRun::~HeadlessRun() {
    if (started_) finish();
}

bool HeadlessRun::fail(std::string message) {
    // The first problem is kept, because later ones are often its consequences.
    if (error_.empty()) error_ = std::move(message);
    return false;
}

std::string HeadlessRun::traceProblem() const {
    // The trace is shared by the process, so its error counts here only when this run asked for a
    // file.
    return config_.traceFile.empty() ? std::string() : Trace::fileError();
}

bool HeadlessRun::queueScript(std::string_view text, const std::string& source) {
    if (finished_) return fail("the run has ended; no script can be queued");
    std::string problem = script_.add(text, source);
    return problem.empty() || fail(std::move(problem));
}

bool HeadlessRun::start() {
    if (started_) return fail("the run was already started");
    // Set before the checks, so that finish() still shuts down after a start that failed halfway.
    started_ = true;
    if (!error_.empty()) return false;

    // NaN would pass both comparisons, since each is false for it; isfinite() is what rejects it.
    if (!std::isfinite(config_.frameTime) || config_.frameTime <= 0.0f || config_.frameTime > 1.0f)
        return fail("the frame time must be above 0 and at most 1 second");
    if (config_.frames && *config_.frames <= 0) return fail("the number of frames must be above 0");
    std::string scene = config_.scene.empty() ? SceneManager::firstScene() : config_.scene;
    if (scene.empty()) return fail("no scene to start in: none was named and the game has no first scene");
    if (!SceneManager::has(scene)) return fail("no scene is named \"" + scene + "\"");
    if (!config_.scriptFile.empty())
        if (std::string problem = script_.addFile(config_.scriptFile); !problem.empty()) return fail(problem);

    for (const auto& hook : RunnerExtensions::startHooks())
        if (std::string problem = hook(config_); !problem.empty()) return fail(problem);
    // If the third start hook fails, this stays false and finish() runs no stop hooks, not even
    // those belonging to the first two.
    hooksStarted_ = true;

    if (!config_.traceFile.empty() && !Trace::openFile(config_.traceFile)) return fail(Trace::fileError());
    // Seed and resets come before the load, so that a scene already using them while loading
    // starts from the same state each time.
    Random::seed(config_.seed.value_or(kDefaultSeed));
    Time::reset();
    Input::reset();
    SceneManager::load(scene);
    return true;
}

bool HeadlessRun::stopped() const {
    return !started_ || finished_ || !error_.empty() || SceneManager::quitRequested();
}

long HeadlessRun::step(long frames) {
    long ran = 0;
    while (ran < frames && !stopped()) {
        long frame = frame_ + 1;
        Input::beginFrame();
        if (std::string problem = script_.runFrame(frame); !problem.empty()) {
            fail(problem);
            break;
        }
        // A quit from the script leaves this frame uncounted: with "5 quit", frame_ stays at 4.
        if (SceneManager::quitRequested()) break;
        SceneManager::runFrame(config_.frameTime);
        frame_ = frame;
        ++ran;
        // The remaining hooks still run after one fails; the loop ends at the next stopped()
        // check.
        for (const auto& hook : RunnerExtensions::afterFrameHooks())
            if (std::string problem = hook(frame); !problem.empty()) fail(std::move(problem));
        if (std::string problem = traceProblem(); !problem.empty()) fail(std::move(problem));
    }
    return ran;
}

// Frames already stepped count: after step(100), the default leaves 500. A negative remainder runs
// nothing.
void HeadlessRun::runToEnd() { step(config_.frames.value_or(kDefaultFrames) - frame_); }

int HeadlessRun::finish() {
    if (finished_ || !started_) {
        finished_ = true;
        return exitCode();
    }
    finished_ = true;
    if (hooksStarted_)
        for (const auto& hook : RunnerExtensions::stopHooks()) hook();
    // The trace closes last, so events written during shutdown still reach the file, and an error
    // from closing is picked up below.
    SceneManager::shutdown();
    Trace::close();
    if (std::string problem = traceProblem(); !problem.empty()) fail(std::move(problem));
    if (error_.empty())
        for (const Screenshot& shot : config_.screenshots)
            if (shot.frame > frame_)
                fail("the screenshot \"" + shot.file + "\" was not taken: the run ended after frame " +
                     std::to_string(frame_) + ", before frame " + std::to_string(shot.frame));
    return exitCode();
}

int runGame(const RunConfig& given, std::ostream& err) {
    // Must come before windowLoop() is asked for, since a module provides it.
    installModules();
    RunConfig config = given;
    const RunnerExtensions::WindowLoop* window = config.headless ? nullptr : RunnerExtensions::windowLoop();
    if (window && !config.seed) config.seed = std::random_device{}();  // a played game varies; headless repeats
    if (!config.headless && !window)
        err << "game: window mode is not available in this build; running headless instead\n";

    HeadlessRun run(config);
    int code = 0;
    if (run.start()) {
        if (window)
            code = (*window)(run.config());
        else
            run.runToEnd();
    }
    int finishCode = run.finish();  // a trace that could not be written shows only now
    if (!run.error().empty()) err << "game: " << run.error() << '\n';
    // A failure found by finish() wins over the window loop's own code.
    return finishCode != 0 ? finishCode : code;
}

}  // namespace engine
