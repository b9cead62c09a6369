/*
 * Checks the command line parser from both sides: what it refuses, and what a good command line
 * leaves in the configuration. A parse result either asks to exit, with a code and a text, or
 * carries a configuration to run with, so the tests look at the exit flag before the values. The
 * environment is passed in as a lookup, which lets a test decide exactly which variables exist.
 */
#include "engine/runner/options.h"

#include "engine/core/scene_manager.h"
#include "tests/engine/runner_arena.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using engine::parseOptions;

// Built on ArenaTest because scene names are checked against the registered scenes: "Empty" is
// accepted and "Nowhere" refused only once the arena is set up.
class RunnerOptions : public runner_test::ArenaTest {
protected:
    static engine::EnvironmentLookup environment(std::map<std::string, std::string> values) {
        return runner_test::fakeEnvironment(std::move(values));
    }
    // Passing an empty environment on purpose keeps service variables set on the developer's
    // machine out of the results.
    static engine::EnvironmentLookup noEnvironment() { return environment({}); }
};

TEST_F(RunnerOptions, BadValuesExitWithCodeTwoAndSayWhichOption) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Many cases sit next to a limit. A frame time must be above 0 and no more than 1, and a seed
    // must fit 32 unsigned bits, so 4294967296 is one too large. Numbers must use up the whole
    // text, which rules out "12abc" and "0.5s". In "--set a=1 =2" the option takes a single
    // argument, so "=2" is left over and is the part named in the error.
    const std::vector<Case> cases = {
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--frame-time", "0"}, "--frame-time"},
        {{"--frame-time", "-0.01"}, "--frame-time"},
        {{"--frame-time", "1.01"}, "--frame-time"},
        {{"--frame-time", "nan"}, "--frame-time"},
        {{"--frame-time", "inf"}, "--frame-time"},
        {{"--frame-time", "0.5s"}, "--frame-time"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "3.0"}, "--seed"},
        {{"--set", "volume"}, "--set"},
        {{"--set", "=3"}, "--set"},
        {{"--set", "a=1", "=2"}, "=2"},
        {{"--set-string", "=name"}, "--set-string"},
        {{"--screenshot", "shot.png"}, "--screenshot"},
        {{"--screenshot", "x:shot.png"}, "--screenshot"},
        {{"--screenshot", "-1:shot.png"}, "--screenshot"},
        {{"--screenshot", "0:shot.png"}, "--screenshot"},  // frames count from 1
        {{"--screenshot", "3:"}, "--screenshot"},
        {{"--screenshot", "3:shot.jpg"}, "--screenshot"},
        {{"--scene", "Nowhere"}, "Nowhere"},
        {{"--scene", ""}, "--scene"},
        {{"--script", ""}, "--script"},
        {{"--trace", ""}, "--trace"},
        {{"--userdir", ""}, "--userdir"},
        {{"--web-service", "example.org"}, "--web-service"},
        {{"--geo-service", "ftp://geo.example"}, "--geo-service"},
        {{"--probe-url", "http://"}, "--probe-url"},
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
    };
    for (const auto& c : cases) {
        auto parsed = parseOptions(c.args, noEnvironment());
        std::string shown = ::testing::PrintToString(c.args);
        EXPECT_TRUE(parsed.exit) << shown;
        EXPECT_EQ(parsed.exitCode, 2) << shown;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << shown << " gave: " << parsed.error;
        // A refusal speaks through error alone; output is for text that was asked for, such as the
        // help.
        EXPECT_TRUE(parsed.output.empty()) << shown;
    }
}

TEST_F(RunnerOptions, EveryOptionReachesTheConfiguration) {
    // Some values are chosen for how they split. "nick=a=b" divides at the first equals sign, into
    // "nick" and "a=b", and "30:dir:x/shot.PNG" at the first colon, into frame 30 and
    // "dir:x/shot.PNG". An empty value as in "name=" is fine, while an empty name is refused. The
    // ending .PNG shows that its case doesn't matter.
    auto parsed = parseOptions({"--headless", "--scene", "Empty", "--frames", "120", "--frame-time", "0.02",
                                "--seed", "4294967295", "--set", "volume=0.5", "--set", "name=", "--set-string",
                                "nick=a=b", "--script", "in.txt", "--trace", "out.jsonl", "--screenshot",
                                "1:first.png", "--screenshot", "30:dir:x/shot.PNG", "--userdir", "/tmp/u",
                                "--web-service", "https://web.example/api", "--geo-service", "http://127.0.0.1:9",
                                "--probe-url", "http://127.0.0.1:8/probe"},
                               noEnvironment());
    // Stops the test here on a refusal and prints the parser's message, since the configuration
    // checks below would say little about the cause.
    ASSERT_FALSE(parsed.exit) << parsed.error;
    const engine::RunConfig& c = parsed.config;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.scene, "Empty");
    EXPECT_EQ(c.frames, 120);
    EXPECT_FLOAT_EQ(c.frameTime, 0.02f);
    // The largest seed allowed; a signed 32-bit field could not hold it.
    EXPECT_EQ(c.seed, 4294967295u);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Repeated options add up in the order given and do not replace one another.
    EXPECT_EQ(c.settings, (Pairs{{"volume", "0.5"}, {"name", ""}}));
    EXPECT_EQ(c.settingStrings, (Pairs{{"nick", "a=b"}}));
    EXPECT_EQ(c.scriptFile, "in.txt");
    EXPECT_EQ(c.traceFile, "out.jsonl");
    ASSERT_EQ(c.screenshots.size(), 2u);
    EXPECT_EQ(c.screenshots[0].frame, 1);
    EXPECT_EQ(c.screenshots[0].file, "first.png");
    EXPECT_EQ(c.screenshots[1].frame, 30);
    EXPECT_EQ(c.screenshots[1].file, "dir:x/shot.PNG");
    EXPECT_EQ(c.userDir, "/tmp/u");
    EXPECT_EQ(c.webService, "https://web.example/api");
    EXPECT_EQ(c.geoService, "http://127.0.0.1:9");
    EXPECT_EQ(c.probeUrl, "http://127.0.0.1:8/probe");
}

TEST_F(RunnerOptions, HeadlessOnlyOptionsAreRefusedInAWindow) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "60"},
        {"--frame-time", "0.02"},
        {"--script", "moves.txt"},
        {"--screenshot", "5:shot.png"},
    };
    // Each argument list is parsed twice, without and with --headless. The second parse must
    // succeed, which proves that the refusal came from the missing flag and not from a bad value.
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        auto window = parseOptions(args, noEnvironment());
        EXPECT_EQ(window.exitCode, 2);
        EXPECT_NE(window.error.find(args[0] + " works only with --headless"), std::string::npos) << window.error;

        std::vector<std::string> headless = args;
        headless.push_back("--headless");
        EXPECT_FALSE(parseOptions(headless, noEnvironment()).exit);
    }
    // What a window does use is still taken.
    EXPECT_FALSE(parseOptions({"--scene", "Empty", "--seed", "3", "--trace", "t.jsonl", "--set", "a=1"}, noEnvironment()).exit);
}

// Frames and seed test as false when they were not given, and the scene name stays empty, so the
// runner can tell "not chosen" from a chosen value. The frame time does get a default, one
// sixtieth of a second.
TEST_F(RunnerOptions, DefaultsLeaveTheRunToTheRunner) {
    auto parsed = parseOptions({}, noEnvironment());
    ASSERT_FALSE(parsed.exit) << parsed.error;
    EXPECT_FALSE(parsed.config.headless);
    EXPECT_TRUE(parsed.config.scene.empty());
    EXPECT_FALSE(parsed.config.frames);
    EXPECT_FLOAT_EQ(parsed.config.frameTime, 1.0f / 60.0f);
    EXPECT_FALSE(parsed.config.seed);
    EXPECT_TRUE(parsed.config.webService.empty());
}

// Covers the order of the sources: an option first, then a variable that isn't empty, then
// nothing.
TEST_F(RunnerOptions, ServiceAddressesComeFromTheEnvironmentWhenTheOptionsAreAbsent) {
    auto env = environment({{"GAME_WEB_SERVICE", "http://127.0.0.1:7001"},
                            {"GAME_GEO_SERVICE", "http://127.0.0.1:7002/geo"},
                            {"GAME_PROBE_URL", ""}});
    auto fromEnvironment = parseOptions({}, env);
    ASSERT_FALSE(fromEnvironment.exit) << fromEnvironment.error;
    EXPECT_EQ(fromEnvironment.config.webService, "http://127.0.0.1:7001");
    EXPECT_EQ(fromEnvironment.config.geoService, "http://127.0.0.1:7002/geo");
    EXPECT_EQ(fromEnvironment.config.probeUrl, "");  // an empty variable counts as absent

    // The environment still holds port 7001 for the same service, so reading 9000 shows that the
    // option took its place.
    auto optionWins = parseOptions({"--web-service", "http://127.0.0.1:9000"}, env);
    ASSERT_FALSE(optionWins.exit) << optionWins.error;
    EXPECT_EQ(optionWins.config.webService, "http://127.0.0.1:9000");

    // Values from the environment go through a check too, and the error names the variable because
    // no option was typed that could be blamed.
    auto bad = parseOptions({}, environment({{"GAME_PROBE_URL", "not an address"}}));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.error.find("GAME_PROBE_URL"), std::string::npos) << bad.error;
}

// Here the exit flag comes with code 0, so the flag alone does not mean failure; callers need the
// code to tell help from a refusal.
TEST_F(RunnerOptions, HelpListsEveryOptionAndExitsCleanly) {
    auto parsed = parseOptions({"--help"}, noEnvironment());
    EXPECT_TRUE(parsed.exit);
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_TRUE(parsed.error.empty());
    for (const char* option : {"--headless", "--scene", "--frames", "--frame-time", "--seed", "--set", "--set-string",
                               "--script", "--trace", "--screenshot", "--userdir", "--web-service", "--geo-service",
                               "--probe-url", "GAME_WEB_SERVICE"})
        EXPECT_NE(parsed.output.find(option), std::string::npos) << option;
}

}  // namespace
