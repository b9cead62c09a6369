/*
 * Follows a session from its first search for a host to its goodbye. Without an answer it sends a
 * PING a second, and a PONG ends the search and fixes the one address it listens to. A join with
 * no host known starts this phone's own server, unless the network is missing or the port is
 * taken. The tests set ports or the offline flag first, act through the session, then compare the
 * datagrams at the host's socket, the canvas texts and the server's state.
 */
#include "tests/network/host_rig.h"
#include "tests/network/session_arena.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nettest::SessionArena;

int count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_F(SessionArena, SearchesWithAPingASecondOfGameTimeUntilAPong) {
    EXPECT_EQ(hostReceived(1), std::vector<std::string>{"PING:ping!!!!"});  // the first frame
    // Game time runs at 60 frames a second. With the first frame these make 59, just short of the
    // next PING; the 120 after them end at frame 179, past the PINGs due near frames 61 and 121
    // but before a third.
    frames(58);
    EXPECT_TRUE(hostReceived().empty());
    frames(2 * 60);
    EXPECT_EQ(count(hostReceived(2), "PING:ping!!!!"), 2);
    EXPECT_EQ(canvas().txtSearchServerStatus->text(), "");
    EXPECT_FALSE(client().hostAddress());

    findHost();
    EXPECT_EQ(canvas().txtSearchServerStatus->text(), "------- server is running -------");
    EXPECT_EQ(client().hostAddress(), nettest::loopback(0).address);
    frames(3 * 60);
    EXPECT_EQ(count(hostReceived(), "PING:ping!!!!"), 0) << "the search ends with the PONG";
}

TEST_F(SessionArena, OnlyTheHostsAddressIsHeardOnceItAnswered) {
    startMatch();
    auto before = probe();
    const engine::Ipv4Endpoint otherAddress{*engine::parseIpv4("127.0.0.2"), hostPort};
    // Each datagram is wrong in one respect: the first two have the host's port but another
    // address, the third the host's address but the next port. Even a PONG cannot replace a host
    // that has already answered.
    arrives(otherAddress, "GAME_OVER:idA");
    arrives(otherAddress, "PONG:pong!!!!");
    arrives(nettest::loopback(static_cast<uint16_t>(hostPort + 1)), "UPDATE_POS_AND_ROT:idB:9;9;0:0;0;0;1");
    frames(1);
    EXPECT_EQ(probe(), before);
    auto reasons = dropReasons();
    // Earlier drops may already be in the list, so the reasons are read from its end.
    ASSERT_GE(reasons.size(), 3u);
    EXPECT_EQ(reasons[reasons.size() - 3], "not from the host");
    EXPECT_EQ(reasons.back(), "not from the host's port");
}

class OfflineSession : public SessionArena {
protected:
    // googletest constructs the fixture before it calls SetUp, so the flag is already set when
    // SetUp runs.
    OfflineSession() { offline = true; }
};

TEST_F(OfflineSession, WithoutANetworkNothingOpensAndAJoinAsksForWifi) {
    // Two seconds of game time, in which a session with a network would have sent PINGs.
    frames(120);
    EXPECT_FALSE(client().isConnected());
    EXPECT_EQ(canvas().txtSearchServerStatus->text(), "Please Connect to Wifi Hotspot ");
    EXPECT_TRUE(canvas().loadingImg->activeSelf());
    session().EmitJoinGame();
    EXPECT_TRUE(canvas().alertgameDialog->activeSelf());
    EXPECT_EQ(canvas().alertDialogText->text(), "Please Connect to Wifi Hotspot");
    EXPECT_FALSE(game::Server::instance->serverRunning);
    EXPECT_FALSE(session().serverAlreadyStarted);
    EXPECT_TRUE(hostReceived().empty());
}

TEST_F(SessionArena, AClientPortThatWillNotBindLeavesTheClientClosedAndSaysSo) {
    testsupport::LogCapture log;
    session().clientPort = hostPort;  // held by the test host
    session().ConnectToUDPServer();
    EXPECT_FALSE(client().isConnected());
    EXPECT_TRUE(canvas().alertgameDialog->activeSelf());
    EXPECT_EQ(canvas().alertDialogText->text(), "Cannot open a UDP port for local play");
}

TEST_F(SessionArena, AHostPortInUseMeansThisPhoneDoesNotHost) {
    testsupport::LogCapture log;
    game::Server& server = *game::Server::instance;
    server.serverPort = hostPort;  // held by the test host
    session().EmitJoinGame();
    EXPECT_FALSE(server.serverRunning);
    EXPECT_FALSE(session().serverAlreadyStarted);
    // The message names the port that could not be bound, and both flags stay false after the
    // failed attempt.
    EXPECT_EQ(canvas().alertDialogText->text(), "Cannot host: UDP port " + std::to_string(hostPort) + " is in use");
}

TEST_F(SessionArena, AJoinWithoutAHostStartsOneServerOnlyAndNoneOnceAHostAnswered) {
    testsupport::LogCapture log;
    game::Server& server = *game::Server::instance;
    session().EmitJoinGame();
    EXPECT_TRUE(session().serverAlreadyStarted);
    ASSERT_TRUE(server.serverRunning);
    // Kept for comparison: neither a second join nor a direct CreateServer may move the running
    // server to another port.
    uint16_t port = server.listeningPort();
    EXPECT_NE(port, 0);
    session().EmitJoinGame();
    server.CreateServer();
    EXPECT_EQ(server.listeningPort(), port) << "no second thread";
    EXPECT_TRUE(log.contains("UDP Server listening on IP 127.0.0.255 and port " + std::to_string(port)));
    // Other messages may have arrived here, so each is tested only for starting with JOIN_GAME;
    // rfind with position 0 looks at no later place.
    for (const auto& text : hostReceived())
        EXPECT_EQ(text.rfind("JOIN_GAME", 0), std::string::npos) << "no JOIN_GAME before this phone's own PONG";
}

TEST_F(SessionArena, QuittingSendsFourGoodbyesOnlyFromAMatch) {
    quit();
    // The text a goodbye would have with an empty local_player_id.
    EXPECT_EQ(count(hostReceived(), "disconnect::false"), 0) << "no hero, no goodbye";
}

TEST_F(SessionArena, QuittingInAMatchSendsFourGoodbyesAndLogsTheTime) {
    testsupport::LogCapture log;
    startMatch();
    // The goodbye carries this value and not the hero's id, idA. UDP may lose datagrams, so four
    // equal ones reach the host if any single one gets through.
    session().local_player_id = "phone-1";
    quit();
    EXPECT_EQ(hostReceived(4), std::vector<std::string>(4, "disconnect:phone-1:false"));
    EXPECT_TRUE(log.contains("Application ending after "));
}

}  // namespace
