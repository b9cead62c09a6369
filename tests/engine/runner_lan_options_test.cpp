/*
 * Checks how parseOptions turns the LAN options and their environment variable into a
 * configuration, or refuses them. Each call gets a made-up environment, so variables set on the
 * machine can't change a result. The first test covers accepted values and which source wins, the
 * second the refusals.
 */
#include "engine/runner/options.h"
#include "tests/engine/runner_arena.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using engine::parseOptions;

using LanOptions = runner_test::ArenaTest;
using runner_test::fakeEnvironment;

// The same address setting comes from both sources at first, then from the environment alone, then
// from neither. Ports that were not given test as false, which lets the run tell them from a
// chosen port.
TEST_F(LanOptions, TheLanOptionsReachTheConfiguration) {
    auto parsed = parseOptions({"--headless", "--lan-address", "192.168.43.7", "--lan-port", "4000", "--lan-client-port", "3001",
                                "--realtime"},
                               fakeEnvironment({{"GAME_LAN_ADDRESS", "10.0.0.9"}}));
    ASSERT_FALSE(parsed.exit) << parsed.error;
    EXPECT_EQ(parsed.config.lan.address, "192.168.43.7");  // the command line wins
    EXPECT_EQ(parsed.config.lan.port, 4000);
    EXPECT_EQ(parsed.config.lan.clientPort, 3001);
    EXPECT_TRUE(parsed.config.realtime);

    auto fromEnvironment = parseOptions({}, fakeEnvironment({{"GAME_LAN_ADDRESS", "10.0.0.9"}}));
    ASSERT_FALSE(fromEnvironment.exit) << fromEnvironment.error;
    EXPECT_EQ(fromEnvironment.config.lan.address, "10.0.0.9");
    EXPECT_FALSE(fromEnvironment.config.lan.port);
    EXPECT_FALSE(fromEnvironment.config.lan.clientPort);
    EXPECT_FALSE(fromEnvironment.config.realtime);

    auto none = parseOptions({}, fakeEnvironment({}));
    EXPECT_EQ(none.config.lan.address, "");  // the run asks the system for an interface
}

TEST_F(LanOptions, BadLanValuesExitWithCodeTwoAndSayWhichOption) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        std::string mentions;
    };
    // Ports must be whole numbers in 1..65535, so 0 and 65536 sit just outside. The two ports must
    // also differ: 3310 clashes although no host port is given, because it is the default, and
    // 4000 clashes with an explicit 4000. Both clashes are blamed on the client port.
    const std::vector<Case> cases = {
        {{"--lan-address", "192.168.1"}, {}, "--lan-address"},
        {{"--lan-address", "localhost"}, {}, "--lan-address"},
        {{"--lan-address", ""}, {}, "--lan-address"},
        {{}, {{"GAME_LAN_ADDRESS", "300.1.1.1"}}, "GAME_LAN_ADDRESS"},
        {{"--lan-port", "0"}, {}, "--lan-port"},
        {{"--lan-port", "65536"}, {}, "--lan-port"},
        {{"--lan-port", "33a"}, {}, "--lan-port"},
        {{"--lan-client-port", "-1"}, {}, "--lan-client-port"},
        {{"--lan-client-port", "3310"}, {}, "--lan-client-port"},  // the host's own port
        {{"--lan-port", "4000", "--lan-client-port", "4000"}, {}, "--lan-client-port"},
        {{"--realtime"}, {}, "--realtime"},  // a window keeps pace already
    };
    for (const auto& c : cases) {
        auto parsed = parseOptions(c.args, fakeEnvironment(c.environment));
        std::string shown = ::testing::PrintToString(c.args);
        EXPECT_TRUE(parsed.exit) << shown;
        EXPECT_EQ(parsed.exitCode, 2) << shown;
        // The message must name the source of the bad value, which is the variable when the
        // address came from the environment.
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << shown << " gave: " << parsed.error;
    }
}

}  // namespace
