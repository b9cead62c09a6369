// A whole match through the real scene: two copies of the built game, headless and paced to the
// clock, on loopback ports of their own. The first hosts; the second joins, sees the host's hero
// walk, walks up to the host's Thin and strikes it until its proxy is removed, and quits; the host
// is left with "YOU WIN!!!".
#include "engine/platform/udp_socket.h"
#include "tests/nethero/game_copy.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using nethero::GameCopy;

// A port nothing holds now, for this test's copies alone (tests run side by side).
int freePort() {
    std::string error;
    return engine::UdpSocket::open({}, error).localPort();
}

std::vector<std::string> copyArguments(int hostPort, int clientPort, long frames) {
    return {"--realtime",
            "--lan-address",
            "127.0.0.1",
            "--lan-port",
            std::to_string(hostPort),
            "--lan-client-port",
            std::to_string(clientPort),
            "--scene",
            "GamePlay",
            "--set-string",
            "SelectedLevel=GraveOnefloorFiveWavesMultiOnline",
            "--frames",
            std::to_string(frames)};
}

// The texts of the datagrams of one kind ("udp-send", "udp-receive") whose message is `name`.
std::vector<std::string> datagrams(const std::vector<nlohmann::json>& trace, const std::string& ev,
                                   const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& e : trace)
        if (e.value("ev", "") == ev && e.value("side", "") == "client") {
            std::string text = e.value("text", "");
            if (text.substr(0, text.find(':')) == name) texts.push_back(text);
        }
    return texts;
}

std::string field(const std::string& text, int index) {
    size_t from = 0;
    for (int i = 0; i < index; ++i) {
        from = text.find(':', from);
        if (from == std::string::npos) return "";
        ++from;
    }
    return text.substr(from, text.find(':', from) - from);
}

bool shown(const std::vector<nlohmann::json>& trace, const std::string& object, const std::string& text) {
    for (const auto& e : trace)
        if (e.value("ev", "") == "text" && e.value("object", "") == object && e.value("text", "") == text) return true;
    return false;
}

TEST(WholeMatch, TheGuestSeesTheHostWalkStrikesItsThinAwayAndQuittingLeavesTheHostTheWinner) {
    testsupport::TempDir folder;
    const int hostPort = freePort();
    int hostClient = freePort(), guestClient = freePort();
    while (hostClient == hostPort) hostClient = freePort();
    while (guestClient == hostPort || guestClient == hostClient) guestClient = freePort();

    // The host joins first and hosts; it walks left once the guest is in, and outlives the guest.
    GameCopy host("host", folder.path());
    ASSERT_TRUE(host.start("10 type inputLogin Host\n"
                           "30 press EmitJoinGame\n"
                           "300 axis Horizontal -1\n"
                           "330 axis Horizontal 0\n",
                           copyArguments(hostPort, hostClient, 900)));
    // The guest has found the host by the time it joins. It walks right until the Thin's proxy
    // stops it, within the sword's reach, strikes, and quits when its frames are over.
    GameCopy guest("guest", folder.path());
    ASSERT_TRUE(guest.start("10 type inputLogin Guest\n"
                            "180 press EmitJoinGame\n"
                            "240 axis Horizontal 1\n"
                            "400 axis Horizontal 0\n"
                            "410 press playersimpleAttackbtn\n"
                            "540 probe GameManager\n",
                            copyArguments(hostPort, guestClient, 600)));
    EXPECT_EQ(guest.wait(), 0) << guest.output();
    EXPECT_EQ(host.wait(), 0) << host.output();

    const auto hostTrace = host.trace();
    const auto guestTrace = guest.trace();
    const auto hostJoins = datagrams(hostTrace, "udp-send", "JOIN_GAME");
    ASSERT_EQ(hostJoins.size(), 1u) << host.output();
    const std::string hostId = field(hostJoins[0], 1);
    EXPECT_EQ(datagrams(hostTrace, "udp-receive", "JOIN_SUCCESS"),
              std::vector<std::string>{"JOIN_SUCCESS:" + hostId + ":Host:0:0"});
    EXPECT_EQ(datagrams(guestTrace, "udp-receive", "SPAWN_PLAYER"),
              std::vector<std::string>{"SPAWN_PLAYER:" + hostId + ":Host:0:0"});

    // The host's hero walked left on the guest's screen.
    std::vector<float> xs;
    for (const std::string& report : datagrams(guestTrace, "udp-receive", "UPDATE_POS_AND_ROT"))
        if (field(report, 1) == hostId) xs.push_back(std::stof(field(report, 2)));
    ASSERT_GE(xs.size(), 2u);
    EXPECT_LT(xs.back(), xs.front() - 1.0f);
    const auto running = datagrams(guestTrace, "udp-receive", "UPDATE_PLAYER_ANIMATOR");
    EXPECT_NE(std::find(running.begin(), running.end(), "UPDATE_PLAYER_ANIMATOR:" + hostId + ":PlayerRun"),
              running.end());

    // The guest's blows took the host's Thin, and its proxy went.
    const auto thins = datagrams(guestTrace, "udp-receive", "SPAWN_NETWORK_ENEMY");
    ASSERT_EQ(thins.size(), 1u);
    const std::string thinId = field(thins[0], 1);
    EXPECT_GE(datagrams(guestTrace, "udp-send", "NETWORK_ENEMY_DAMAGE").size(), 10u) << "10 blows of 10";
    EXPECT_EQ(datagrams(hostTrace, "udp-send", "DELETE_NETWORK_ENEMY"),
              std::vector<std::string>{"DELETE_NETWORK_ENEMY:" + thinId});
    EXPECT_EQ(datagrams(guestTrace, "udp-receive", "UPDATE_DELETE_NETWORK_ENEMY"),
              std::vector<std::string>{"UPDATE_DELETE_NETWORK_ENEMY:" + thinId});
    std::optional<nlohmann::json> games;
    for (const auto& e : guestTrace)
        if (e.value("ev", "") == "probe" && e.value("name", "") == "GameManager") games = e;
    ASSERT_TRUE(games);
    EXPECT_TRUE((*games)["networkEnemyDatabase"].empty()) << *games;

    // The guest's quitting reached the host.
    EXPECT_EQ(datagrams(guestTrace, "udp-send", "disconnect").size(), 4u);
    EXPECT_TRUE(shown(hostTrace, "alertDialogText", "YOU WIN!!!")) << host.output();
}

}  // namespace
