/*
 * Checks the text scripts that steer a headless run: which lines are refused, in which frame
 * commands act, and how a module adds a command of its own. A bad line found beforehand keeps the
 * run from starting, while a command that fails later stops it before that frame's step; both give
 * exit code 2 and an error that begins with the script's name and the line number. Lines may still
 * be queued during a run, as long as their frames have not run yet.
 */
#include "engine/core/engine.h"
#include "engine/runner/extensions.h"
#include "engine/runner/runner.h"
#include "tests/engine/runner_arena.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using runner_test::inputSamples;

using RunnerScript = runner_test::ArenaTest;

TEST_F(RunnerScript, BadLinesStopTheRunBeforeAnyFrameAndNameTheLine) {
    struct Case {
        std::string script;
        int line;
        std::string says;
    };
    // Most rows are a single line with one mistake, with too few and too many words tried
    // separately. The nan row matters because comparisons with nan are false: a check for values
    // below -1 or above 1 would let it through.
    const std::vector<Case> cases = {
        {"5", 1, "expected FRAME COMMAND ARGS"},
        {"later key A", 1, "whole number, got \"later\""},
        {"2.5 key A", 1, "whole number"},
        {"-1 key A", 1, "must not be negative"},
        {"3 jump", 1, "unknown command \"jump\""},
        {"3 key", 1, "key: expected KEY"},
        {"3 key A B", 1, "key: expected KEY"},
        {"3 hold", 1, "hold: expected KEY"},
        {"3 release", 1, "release: expected KEY"},
        {"3 axis Horizontal", 1, "axis: expected NAME VALUE"},
        {"3 axis Horizontal 0.5 1", 1, "axis: expected NAME VALUE"},
        {"3 axis Horizontal fast", 1, "got \"fast\""},
        {"3 axis Horizontal 1.5", 1, "from -1 to 1"},
        {"3 axis Horizontal nan", 1, "from -1 to 1"},
        {"3 probe", 1, "probe: expected OBJECT-NAME"},
        {"3 activate   ", 1, "activate: expected OBJECT-NAME"},
        {"3 deactivate", 1, "deactivate: expected OBJECT-NAME"},
        {"3 deactivate-tag", 1, "deactivate-tag: expected TAG"},
        {"3 load Nowhere", 1, "load: no scene is named \"Nowhere\""},
        {"3 pad", 1, "pad: expected ID"},
        {"3 pad one connect", 1, "pad number, got \"one\""},
        {"3 pad -2 connect", 1, "pad number"},
        {"3 pad 1 wiggle", 1, "got \"wiggle\""},
        {"3 pad 1 stick 2", 1, "from -1 to 1"},
        {"3 pad 1 press Z", 1, "no pad button is named \"Z\""},
        {"3 pad 1 connect now", 1, "unexpected \"now\""},
        {"3 quit now", 1, "quit: expected no arguments"},
        // Comments and blank lines still count when lines are numbered.
        {"# plan\n\n1 key A\n  # indented comment\n4 key A\n2 key A", 6, "frames must not go backwards"},
        {"1 key A\r\n2 wave\r\n", 2, "unknown command \"wave\""},
        {"1 key A\n1 quit\n0 key B", 3, "must not go backwards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        engine::HeadlessRun run(arena());
        // Collecting is switched on so that the empty trace checked below means that nothing
        // happened, not that nothing was recorded.
        engine::Trace::collect(true);
        EXPECT_FALSE(run.queueScript(c.script, "moves.txt"));
        // The run remembers the refused script, so a caller who overlooks the result of
        // queueScript still cannot start it.
        EXPECT_FALSE(run.start());
        EXPECT_EQ(run.exitCode(), 2);
        std::string where = "moves.txt:" + std::to_string(c.line) + ": ";
        // Searching backwards from position 0 can match at the very start alone, so this asks
        // whether the error begins with the place.
        EXPECT_EQ(run.error().rfind(where, 0), 0u) << run.error();
        EXPECT_NE(run.error().find(c.says), std::string::npos) << run.error();
        EXPECT_EQ(run.step(5), 0);
        EXPECT_TRUE(engine::Trace::collected().empty()) << "no scene may load";
        EXPECT_EQ(run.finish(), 2);
    }
}

TEST_F(RunnerScript, AScriptFileThatCannotBeReadOrHasABadLineIsNamed) {
    auto bad = runner_test::scratchFile("bad.txt");
    std::ofstream(bad) << "1 key A\n\n3 fly away\n";
    struct Case {
        std::string file;
        std::string says;
    };
    // Three different failures: no such file, a folder instead of a file, and a readable file with
    // a bad line. The folder needs its own row because on some systems it opens like a file and
    // fails at the first read.
    const std::vector<Case> cases = {
        {runner_test::scratchFile("missing.txt").string(), "missing.txt: cannot read the script file"},
        {bad.parent_path().string(), ": cannot read the script file"},
        {bad.string(), "bad.txt:3: unknown command \"fly\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        engine::RunConfig config = arena();
        config.scriptFile = c.file;
        engine::HeadlessRun run(config);
        EXPECT_FALSE(run.start());
        EXPECT_EQ(run.exitCode(), 2);
        // The path appears just as the config gave it, folders included.
        EXPECT_EQ(run.error().rfind(c.file, 0), 0u) << run.error();
        EXPECT_NE(run.error().find(c.says), std::string::npos) << run.error();
        EXPECT_EQ(engine::SceneManager::active(), nullptr);
    }
}

TEST_F(RunnerScript, InputCommandsTakeEffectInTheirOwnFrameBeforeTheSceneSteps) {
    // The line for frame 0 is applied before the first step, so Right is already held in frame 1.
    auto run = support::startHeadless("Arena",
                                      "0 hold Right\n"
                                      "1 key Space\n"
                                      "3 axis Horizontal -0.5\n"
                                      "4 release Right\n"
                                      "5 axis Horizontal 0\n"
                                      "5 key Space\n");
    EXPECT_EQ(run->step(6), 6);
    // In frame 3 the axis is set to -0.5, but the held key gives 1.0, which is larger in size and
    // wins; the release in frame 4 lets -0.5 show. A key command lasts one frame, so Space is down
    // in frames 1 and 5, while hold lasts until its release.
    struct Expected {
        long frame;
        bool spaceDown;
        bool rightHeld;
        float horizontal;
    };
    // A held arrow key feeds the axis too; the strongest source wins.
    const std::vector<Expected> expected = {
        {1, true, true, 1.0f},    {2, false, true, 1.0f},  {3, false, true, 1.0f},
        {4, false, false, -0.5f}, {5, true, false, 0.0f}, {6, false, false, 0.0f},
    };
    ASSERT_EQ(inputSamples().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(expected[i].frame));
        EXPECT_EQ(inputSamples()[i].frame, expected[i].frame);
        EXPECT_EQ(inputSamples()[i].spaceDown, expected[i].spaceDown);
        EXPECT_EQ(inputSamples()[i].rightHeld, expected[i].rightHeld);
        EXPECT_FLOAT_EQ(inputSamples()[i].horizontal, expected[i].horizontal);
    }
}

TEST_F(RunnerScript, ModuleCommandsGetTheirWordsAndTheirFailureStopsTheRun) {
    struct Call {
        // Read from the clock inside the command. It is 1 for a command in frame 2, which shows
        // that commands run before the step of their frame.
        int64_t framesDone;
        std::vector<std::string> args;
    };
    // Static because the command stays registered after this test has returned; the clear below
    // covers a repeat in the same process.
    static std::vector<Call> calls;
    calls.clear();
    engine::RunnerExtensions::addScriptCommand("note", [](const std::vector<std::string>& args) {
        calls.push_back({engine::Time::frameCount(), args});
        // An empty result means success. Other text is the failure, and the runner puts the place
        // and the command's name in front of it.
        return args.size() == 1 && args[0] == "fail" ? std::string("it failed") : std::string();
    });
    auto run = support::startHeadless("Arena", "2 note a  b\n2 note\n# then\n4 note fail\n6 note late\n");
    // Frame 4's command fails before the step, so 3 of the 10 frames run, and the line for frame 6
    // is not reached.
    EXPECT_EQ(run->step(10), 3);
    EXPECT_EQ(run->frame(), 3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].framesDone, 1);
    // The two spaces between the words do not produce an empty argument.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(calls[1].args.empty());
    EXPECT_EQ(calls[2].framesDone, 3);
    EXPECT_EQ(run->error(), "test-script:4: note: it failed");
    EXPECT_EQ(run->exitCode(), 2);
    EXPECT_EQ(run->step(1), 0);
    EXPECT_EQ(run->finish(), 2);
}

TEST_F(RunnerScript, LinesQueuedDuringARunMustBeForFramesStillToCome) {
    auto run = support::startHeadless("Arena");
    run->step(3);
    // Three frames are done, so frame 4 is the earliest that can still be queued.
    EXPECT_TRUE(run->queueScript("4 key Space\n4 hold Right"));
    run->step(1);
    ASSERT_EQ(inputSamples().size(), 4u);
    EXPECT_TRUE(inputSamples()[3].spaceDown);
    EXPECT_TRUE(inputSamples()[3].rightHeld);

    EXPECT_FALSE(run->queueScript("\n4 key A", "late.txt"));
    EXPECT_EQ(run->error(), "late.txt:2: frame 4 has already run");
    EXPECT_TRUE(run->stopped());
    EXPECT_EQ(run->step(1), 0);
}

}  // namespace
