/*
 * Runs the Arena scene headless from start to end and checks what comes out: trace events, trace
 * files, frame counts, errors and exit codes. Some tests step a HeadlessRun and then read state
 * shared by the whole process, such as the active scene, the collected trace and the input
 * samples; others go through runGame or runProgram with scratch files. A script line names the
 * frame about to run, while the f field of an event counts the frames already finished, so a
 * command for frame 31 is traced with f 30.
 */
#include "engine/core/engine.h"
#include "engine/runner/extensions.h"
#include "engine/runner/program.h"
#include "engine/runner/runner.h"
#include "tests/engine/runner_arena.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using runner_test::inputSamples;
using support::tracedEvents;
using RunnerRun = runner_test::ArenaTest;

// Gathers an event's field names so that a test can compare its whole shape: an extra field fails
// just as a missing one does, and the order of the fields does not matter.
std::set<std::string> keysOf(const nlohmann::json& event) {
    std::set<std::string> keys;
    for (auto& [key, value] : event.items()) keys.insert(key);
    return keys;
}

TEST_F(RunnerRun, TheSameInputsGiveTheSameTraceByteForByte) {
    // Held keys, an axis value, a tag switch and an activation put many kinds of event into the
    // trace; a run in which little happened would match itself without proving much.
    const std::string script =
        "1 hold Right\n10 key Space\n20 probe Walker\n30 deactivate-tag Enemy\n40 activate Hidden\n"
        "60 axis Horizontal 0.5\n90 probe Walker\n";
    std::ofstream(runner_test::scratchFile("moves.txt")) << script;
    // Each call is a complete run with its own config and its own output file, so the calls differ
    // in nothing but the seed and the file name.
    auto traceOf = [](unsigned seed, const std::string& name) {
        engine::RunConfig config = arena();
        config.frames = 120;
        config.seed = seed;
        config.scriptFile = runner_test::scratchFile("moves.txt").string();
        config.traceFile = runner_test::scratchFile(name).string();
        std::ostringstream err;
        EXPECT_EQ(engine::runGame(config, err), 0) << err.str();
        return runner_test::readFile(config.traceFile);
    };
    std::string first = traceOf(7, "first.jsonl");
    std::string second = traceOf(7, "second.jsonl");
    // Without this check the comparison below could pass on two empty files.
    for (const char* ev : {"\"scene\"", "\"create\"", "\"destroy\"", "\"probe\"", "\"log\"", "\"deactivate\"",
                           "\"activate\""})
        EXPECT_NE(first.find(ev), std::string::npos) << ev << " missing from the trace";
    EXPECT_EQ(first, second);
    EXPECT_NE(first, traceOf(8, "reseeded.jsonl")) << "the seed must reach the random numbers";
}

TEST_F(RunnerRun, AProbeReportsTheObjectAndWhatItsComponentsAdd) {
    // All four probes are for frame 31 and their events come back in script order, so the index
    // picks the case: an active object, an inactive one, a name nobody has, and a name with a
    // space in it.
    auto run = support::startHeadless("Arena", "31 probe Walker\n31 probe Hidden\n31 probe Nobody\n31 probe Enemy A\n");
    run->step(31);
    auto probes = tracedEvents("probe");
    // Fatal, because the indexing below would read past the end if a probe had left no event.
    ASSERT_EQ(probes.size(), 4u);

    const auto& walker = probes[0];
    EXPECT_EQ(keysOf(walker), (std::set<std::string>{"ev", "f", "t", "name", "tag", "active", "x", "y", "steps"}));
    EXPECT_EQ(walker["name"], "Walker");
    EXPECT_EQ(walker["tag"], "Player");
    EXPECT_EQ(walker["active"], true);
    // 30 / 60 is 0.5. Had the probe come after frame 31's step, x would be about 0.517, far
    // outside the tolerance.
    EXPECT_NEAR(walker["x"].get<double>(), 30.0 / 60.0, 1e-4) << "30 frames have run before frame 31's commands";
    EXPECT_EQ(walker["y"], 0.0);
    EXPECT_EQ(walker["steps"], 30);
    EXPECT_EQ(walker["f"], 30);

    EXPECT_EQ(probes[1]["name"], "Hidden");
    EXPECT_EQ(probes[1]["active"], false);
    EXPECT_FALSE(probes[1].contains("steps"));

    // An unknown name is no error for a probe: the event carries found false in place of the
    // object's fields. Activating an unknown name, by contrast, stops the run, as the next test
    // shows.
    EXPECT_EQ(keysOf(probes[2]), (std::set<std::string>{"ev", "f", "t", "name", "found"}));
    EXPECT_EQ(probes[2]["name"], "Nobody");
    EXPECT_EQ(probes[2]["found"], false);

    EXPECT_EQ(probes[3]["name"], "Enemy A");
    EXPECT_EQ(probes[3]["tag"], "Enemy");
}

TEST_F(RunnerRun, ScriptCommandsSwitchObjectsByTagAndByName) {
    auto run = support::startHeadless("Arena",
                                      "2 deactivate-tag Enemy\n"
                                      "3 activate Hidden\n3 activate Sleeper\n"
                                      "4 deactivate Walker\n"
                                      "5 activate Nobody\n");
    // Nothing in this script loads a scene, so this reference still names the active scene at the
    // end of the test.
    engine::Scene& scene = *engine::SceneManager::active();
    run->step(2);
    EXPECT_EQ(scene.countActiveWithTag("Enemy"), 0);
    // The zero count above cannot tell whether an object that was already inactive was touched as
    // well; the events name exactly the objects that were switched off.
    std::vector<std::string> deactivated;
    for (const auto& e : tracedEvents("deactivate")) deactivated.push_back(e["name"]);
    EXPECT_EQ(deactivated, (std::vector<std::string>{"Enemy A", "Enemy B"})) << "the inactive Sleeper is left alone";

    run->step(1);
    EXPECT_TRUE(scene.findIncludingInactive("Hidden")->activeInHierarchy());
    EXPECT_TRUE(scene.findIncludingInactive("Sleeper")->activeInHierarchy());
    // The one that counts is Sleeper, since Enemy A and Enemy B went inactive in frame 2.
    EXPECT_EQ(scene.countActiveWithTag("Enemy"), 1);

    run->step(1);
    EXPECT_FALSE(scene.findIncludingInactive("Walker")->activeInHierarchy());
    EXPECT_EQ(inputSamples().size(), 3u) << "an inactive object gets no frame steps";

    // The command fails before frame 5's step, so this call runs no frame and the count stays at
    // 4. The 5 in the error is the line of the script, which here happens to equal the frame
    // number.
    EXPECT_EQ(run->step(1), 0);
    EXPECT_EQ(run->error(), "test-script:5: activate: no object is named \"Nobody\"");
    EXPECT_EQ(run->frame(), 4);
}

TEST_F(RunnerRun, LoadSwitchesTheSceneBeforeThatFramesStep) {
    // The probe stands after the load in the same frame, so its finding no Walker shows that the
    // switch takes effect at once and not at the end of the frame.
    auto run = support::startHeadless("Arena", "3 load Empty\n3 probe Walker\n");
    run->step(3);
    EXPECT_EQ(engine::SceneManager::activeName(), "Empty");
    auto scenes = tracedEvents("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "Empty");
    EXPECT_EQ(scenes[1]["f"], 2);
    EXPECT_EQ(tracedEvents("probe").at(0)["found"], false);
    // The samples are from frames 1 and 2; frame 3 already stepped the new scene.
    EXPECT_EQ(inputSamples().size(), 2u);
}

TEST_F(RunnerRun, QuitEndsTheRunEarly) {
    struct Case {
        std::string script;
        long gameQuitsInFrame;  // 0: the game does not quit
        long framesRun;
    };
    // A script quit for frame 5 leaves 4 frames run, but a quit from inside frame 7 leaves 7,
    // because that frame is completed. In the last row the game's quit comes first and the
    // script's line for frame 9 is not reached.
    const std::vector<Case> cases = {
        {"5 quit\n", 0, 4},   // the script's quit comes before frame 5's step
        {"1 quit\n", 0, 0},
        {"0 quit\n", 0, 0},
        {"", 7, 7},            // the game's quit ends the run after the frame that asked
        {"9 quit\n", 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + " / game quits in frame " + std::to_string(c.gameQuitsInFrame));
        // The number is copied into the function, so the stored call does not depend on the loop
        // variable. A value of 0 matches no frame, since frames count from 1.
        runner_test::walkerFrameCall() = [quitAt = c.gameQuitsInFrame](long frame) {
            if (frame == quitAt) engine::SceneManager::quit();
        };
        engine::RunConfig config = arena();
        // Well above each expected count, so a run that ends after 4 or 7 frames was ended by the
        // quit and not by this limit.
        config.frames = 100;
        engine::HeadlessRun run(config);
        ASSERT_TRUE(run.queueScript(c.script));
        ASSERT_TRUE(run.start()) << run.error();
        run.runToEnd();
        EXPECT_EQ(run.frame(), c.framesRun);
        EXPECT_TRUE(run.stopped());
        EXPECT_EQ(run.step(1), 0);
        EXPECT_EQ(run.finish(), 0);
        // The request is state shared by the process; if it stayed set after finish, it could end
        // the next case too early.
        EXPECT_FALSE(engine::SceneManager::quitRequested()) << "the next run starts afresh";
    }
}

TEST_F(RunnerRun, RunsTheConfiguredFramesAtTheFixedFrameTime) {
    engine::RunConfig config = arena();
    config.frames = 30;
    config.frameTime = 0.05f;
    engine::HeadlessRun timed(config);
    ASSERT_TRUE(timed.start());
    timed.runToEnd();
    EXPECT_EQ(timed.frame(), 30);
    EXPECT_NEAR(engine::Time::time(), 1.5, 1e-4);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
    // Both runs use the same static clock. The 10 seconds checked below must count from the second
    // start alone; carried over from here, the clock would show 11.5.
    timed.finish();

    // This test sets neither the frame count nor the frame time here, so the defaults apply.
    engine::HeadlessRun plain(arena());
    ASSERT_TRUE(plain.start());
    plain.runToEnd();
    EXPECT_EQ(plain.frame(), engine::HeadlessRun::kDefaultFrames);
    EXPECT_NEAR(engine::Time::time(), 10.0, 1e-3);
}

// Hooks registered once for the whole program; they only record while a test arms them.
struct HookLog {
    bool armed = false;
    // What the start hook returns: empty lets the run begin, other text refuses it and becomes the
    // run's error.
    std::string startError;
    std::vector<std::string> calls;
};
// The hooks stay registered after the test that added them, so they write to a static log and not
// to a local of that test.
HookLog& hookLog() {
    static HookLog log;
    return log;
}
void installRecordingHooks() {
    static bool installed = false;
    // Keeps a repeat of the test in the same process from adding the hooks again, which would
    // record each call twice.
    if (installed) return;
    installed = true;
    engine::RunnerExtensions::addStartHook([](const engine::RunConfig& config) {
        if (!hookLog().armed) return std::string();
        // The word late would show that a scene was already active, so the plain "start Arena"
        // expected below also proves that the hook runs before the scene loads. The stop hook
        // checks the reverse: late there means that the scene was already gone.
        hookLog().calls.push_back("start " + config.scene + (engine::SceneManager::active() ? " late" : ""));
        return hookLog().startError;
    });
    engine::RunnerExtensions::addAfterFrameHook([](long frame) {
        if (hookLog().armed) hookLog().calls.push_back("frame " + std::to_string(frame));
        return std::string();
    });
    engine::RunnerExtensions::addStopHook([] {
        if (hookLog().armed)
            hookLog().calls.push_back(std::string("stop") + (engine::SceneManager::active() ? "" : " late"));
    });
}

TEST_F(RunnerRun, ModuleHooksSeeTheStartEachFrameAndTheEnd) {
    installRecordingHooks();
    // Assigning a whole new log arms the hooks, sets the error and drops earlier calls in one
    // step.
    hookLog() = {true, "", {}};
    {
        engine::HeadlessRun run(arena());
        ASSERT_TRUE(run.start());
        run.step(3);
        run.finish();
        // A second finish must not call the stop hook again, and neither may the destructor at the
        // end of this block, which is why the calls are compared after it.
        run.finish();
    }
    EXPECT_EQ(hookLog().calls, (std::vector<std::string>{"start Arena", "frame 1", "frame 2", "frame 3", "stop"}));

    hookLog() = {true, "the sound device is busy", {}};
    {
        engine::HeadlessRun run(arena());
        // The hook's text becomes the error unchanged, and finish repeats exit code 2 instead of
        // reporting success.
        EXPECT_FALSE(run.start());
        EXPECT_EQ(run.error(), "the sound device is busy");
        EXPECT_EQ(run.exitCode(), 2);
        EXPECT_EQ(engine::SceneManager::active(), nullptr);
        EXPECT_EQ(run.finish(), 2);
    }
    EXPECT_EQ(hookLog().calls, (std::vector<std::string>{"start Arena"})) << "a run that never began is not stopped";
    // Disarms the hooks, which remain registered for whatever tests run next.
    hookLog() = {};
}

TEST_F(RunnerRun, TheProgramReportsProblemsWithExitCodeTwo) {
    auto badScript = runner_test::scratchFile("bad.txt");
    std::ofstream(badScript) << "1 key A\n2 teleport Walker\n";
    auto trace = runner_test::scratchFile("run.jsonl");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;  // a part of what goes to standard error ("" when nothing may)
    };
    // The row that succeeds has to stay last: it leaves the trace file behind, and the failing
    // rows expect that file not to exist. The first two rows run the same arguments to look for
    // two parts of one message.
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "0"}, 2, "--frames"},
        {{"--headless", "--frames", "0"}, 2, "--help"},
        {{"--headless", "--scene", "Nowhere"}, 2, "Nowhere"},
        {{"--headless", "--script", badScript.string(), "--trace", trace.string()}, 2, "bad.txt:2: unknown command"},
        {{"--headless", "--trace", (trace.parent_path() / "no" / "such.jsonl").string()}, 2, "cannot write the trace"},
        {{"--headless", "--scene", "Arena", "--frames", "3", "--trace", trace.string()}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::ostringstream out, err;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--userdir", trace.parent_path().string()});  // never the player's settings
        EXPECT_EQ(engine::runProgram(args, out, err), c.exitCode);
        if (c.err.empty())
            EXPECT_EQ(err.str(), "");
        else
            EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        EXPECT_EQ(std::filesystem::exists(trace), c.exitCode == 0) << "the trace opens only once all is checked";
    }
    // These 30 characters end inside the name Arena and are enough to show that the scene event
    // comes first, with f 0 and its fields in this order.
    EXPECT_EQ(runner_test::readFile(trace).substr(0, 30), "{\"ev\":\"scene\",\"f\":0,\"name\":\"Ar");
}

TEST_F(RunnerRun, OutputFilesThatCannotBeWrittenEndTheRunWithExitCodeTwo) {
    const auto folder = runner_test::scratchFile("out");
    std::filesystem::create_directories(folder);
    const std::string missing = (folder / "no" / "such" / "shot.png").string();
    const std::string full = (folder / "full.png").string();  // a disk with no room left
    // On Linux, /dev/full can be opened but refuses each write, so this link tests a failure while
    // writing, where the missing folder tests a failure to open.
    std::filesystem::create_symlink("/dev/full", full);
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The number before the colon is the frame of the screenshot. The runs last 3 frames, so frame
    // 2 is reached and frame 9 is not.
    const std::vector<Case> cases = {
        {{"--trace", "/dev/full"}, "cannot write the trace file \"/dev/full\": No space left on device"},
        {{"--screenshot", "2:" + missing}, "cannot write \"" + missing + "\": No such file or directory"},
        {{"--screenshot", "2:" + full}, "cannot write \"" + full + "\": No space left on device"},
        {{"--screenshot", "9:" + (folder / "late.png").string()}, "was not taken: the run ended after frame 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::ostringstream out, err;
        std::vector<std::string> args = {"--headless", "--scene", "Arena", "--frames", "3", "--userdir", folder.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(engine::runProgram(args, out, err), 2);
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
    // A screenshot that fails ends the run at that frame.
    auto run = support::startHeadless("Arena", {}, [&] {
        engine::RunConfig config;
        config.screenshots = {{2, missing}};
        return config;
    }());
    // The two results mean different things: step returns the 2 frames that ran, the failing one
    // included, out of 10 asked for, and finish returns exit code 2.
    EXPECT_EQ(run->step(10), 2);
    EXPECT_EQ(run->finish(), 2);
}

}  // namespace
