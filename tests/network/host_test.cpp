/*
 * Pins down what a LAN host answers, relays and ignores. Some tests drive a listening host through
 * HostRig and its sockets, others call the message handler directly through Handled, where no
 * datagram travels. The exchanges of a test depend on their order, because joins, damage and
 * disconnects change the player list that later relays go to.
 */
#include "network/lan_host.h"
#include "tests/network/host_rig.h"

#include <gtest/gtest.h>

namespace {

using nettest::Exchange;
using nettest::HostRig;
using nettest::play;

constexpr int A = 0, B = 1, C = 2, D = 3;  // D never joins
const std::string kAli = "\xD8\xB9\xD9\x84\xDB\x8C";  // a Persian name, passed on byte for byte
// Relays are compared as text, so the exponent form in kRot must come back exactly as it was sent.
const std::string kPos = "1.5;-2;0", kRot = "0;1;0;-4.371139E-08";
const std::string kJoinA = "JOIN_GAME:idA:Ali:0", kJoinB = "JOIN_GAME:idB:Sara:1";

// What A and B receive when A joins and then B.
const std::vector<Exchange> kAThenB = {
    {A, kJoinA, {{"JOIN_SUCCESS:idA:Ali:0:0"}}},
    {B, kJoinB, {{"SPAWN_PLAYER:idB:Sara:1:1"}, {"JOIN_SUCCESS:idB:Sara:1:1", "SPAWN_PLAYER:idA:Ali:0:0"}}},
};

// Each peer gets a list holding one text: toAll("x", 2) is {{"x"}, {"x"}}. The default of three
// stands for A, B and C; in a rig of four, play() adds an empty list, so D must stay silent.
std::vector<std::vector<std::string>> toAll(const std::string& text, int peers = 3) {
    return std::vector<std::vector<std::string>>(peers, {text});
}

// The last field of a join answer is 0 for a player who joins an empty list and 1 for a later one;
// the field before it repeats the number from the request. So A's 0 gives 0:0, B's 1 gives 1:1,
// C's 0 gives 0:1, and B, first after the list emptied, gets 1:0.
TEST(Host, JoinsSpawnTheFirstTwoPlayersAndRelayEachReportToTheOthersOnly) {
    HostRig rig(4);
    play(rig, {
        {A, "JOIN_GAME:idA:" + kAli + ":0", {{"JOIN_SUCCESS:idA:" + kAli + ":0:0"}}},
        {A, "JOIN_GAME:idA:" + kAli + ":0", {}},  // a known id gets no second answer
        {B, "JOIN_GAME:idB:Sara:1",
         {{"SPAWN_PLAYER:idB:Sara:1:1"}, {"JOIN_SUCCESS:idB:Sara:1:1", "SPAWN_PLAYER:idA:" + kAli + ":0:0"}}},
        {C, "JOIN_GAME:idC:Reza:0", {{}, {}, {"JOIN_SUCCESS:idC:Reza:0:1"}}},  // a third: no spawns
        {B, "POS_AND_ROT:idB:" + kPos + ":" + kRot,
         {{"UPDATE_POS_AND_ROT:idB:" + kPos + ":" + kRot}, {}, {"UPDATE_POS_AND_ROT:idB:" + kPos + ":" + kRot}}},
        {B, "ANIMATION:idB:PlayerRun",
         {{"UPDATE_PLAYER_ANIMATOR:idB:PlayerRun"}, {}, {"UPDATE_PLAYER_ANIMATOR:idB:PlayerRun"}}},
        {C, "JUMP:idC", {{"UPDATE_JUMP:idC"}, {"UPDATE_JUMP:idC"}}},
        {B, "DAMAGE:idA", toAll("UPDATE_PLAYER_DAMAGE:idA:99")},
        // A leaver's four "disconnect": the first reaches everyone and empties the list.
        {A, "disconnect::true", toAll("USER_DISCONNECTED::true")},
        {A, "disconnect::true", {}},
        {B, "POS_AND_ROT:idB:" + kPos + ":" + kRot, {}},
        {B, "JOIN_GAME:idB:Sara:1", {{}, {"JOIN_SUCCESS:idB:Sara:1:0"}}},  // first again after the list emptied
    });
}

TEST(Host, ForgedSendersAndMalformedDatagramsCauseNothing) {
    HostRig rig(4);
    play(rig, kAThenB);
    // Each entry expects silence on all four sockets, the sender's included, so a rejected
    // datagram gets no error reply either.
    const std::vector<Exchange> nothing = {
        {A, "POS_AND_ROT:idB:" + kPos + ":" + kRot, {}},  // B's id from A's end point
        {D, "ANIMATION:idA:PlayerDead", {}},
        {D, "JUMP:idB", {}},
        {D, "DAMAGE:idA", {}},  // only a joined end point may report damage
        {B, "DAMAGE:idX", {}},
        {D, "ENEMY_DAMAGE:e1:0", {}},
        {D, "DELETE_NETWORK_ENEMY:e1", {}},
        {D, "disconnect::false", {}},
        {A, "JUMP", {}},
        {A, "JOIN_GAME:idE:Eve", {}},
        {A, "JOIN_GAME:idE:Ev:e:0", {}},  // a ":" in a name
        {A, "JOIN_GAME:idE:Eve:7", {}},
        {A, "POS_AND_ROT:idA:1,5;2;0:" + kRot, {}},
        {A, "POS_AND_ROT:idA:nan;2;0:" + kRot, {}},
        {A, "POS_AND_ROT:idA:" + kPos + ":0;0;1", {}},
        {A, "ANIMATION:idA:" + std::string(600, 'x'), {}},
        {A, "pos_and_rot:idA:" + kPos + ":" + kRot, {}},
        {A, "UPDATE_JUMP:idA", {}},
    };
    play(rig, nothing);
    auto clients = rig.listener.host().connectedClients();
    ASSERT_EQ(clients.size(), 2u);
    // Silence would not reveal a change kept inside the host, so the stored players are checked
    // too: idA still has 100 despite the DAMAGE from D, and idB still belongs to B's socket.
    EXPECT_EQ(clients.at("idA").health, 100);
    EXPECT_EQ(clients.at("idA").animation, "");
    EXPECT_EQ(clients.at("idB").endPoint, rig.endpointOf(B));
}

TEST(Host, EnemyReportsSkipTheHostsOwnPlayerAndItsHitsReachOnlyIt) {
    HostRig rig(3);
    // Before the host phone's player joins its id is empty: enemy relays reach everyone.
    play(rig, kAThenB);
    play(rig, {
        {A, "ENEMY_DAMAGE:e1:90", toAll("UPDATE_ENEMY_DAMAGE:e1:90", 2)},
        {B, "NETWORK_ENEMY_DAMAGE:e1", {}},
    });
    // From here idA is the host's own player. The same kind of ENEMY_DAMAGE that reached both
    // players above now reaches B alone, and B's NETWORK_ENEMY_DAMAGE, which went nowhere above,
    // now reaches A.
    rig.listener.host().publish({"idA", {}});
    play(rig, {
        {A, "ENEMY_POS_AND_ROT:e1:" + kPos + ":" + kRot, {{}, {"UPDATE_ENEMY_POS_AND_ROT:e1:" + kPos + ":" + kRot}}},
        {A, "ENEMY_ANIMATION:e1:ThinRun", {{}, {"UPDATE_ENEMY_ANIMATION:e1:ThinRun"}}},
        {A, "ENEMY_DAMAGE:e1:80", {{}, {"UPDATE_ENEMY_DAMAGE:e1:80"}}},
        {A, "DELETE_NETWORK_ENEMY:e1", {{}, {"UPDATE_DELETE_NETWORK_ENEMY:e1"}}},
        {B, "NETWORK_ENEMY_DAMAGE:e2", {{"UPDATE_NETWORK_ENEMY_DAMAGE:e2"}}},
        {C, "NETWORK_ENEMY_DAMAGE:e2", {}},  // C never joined
    });
}

TEST(Host, AJoinerLearnsOfTheHostsEnemiesButTheHostsOwnPlayerDoesNot) {
    HostRig rig(2);
    // Published before anyone joins, and kept when a disconnect empties the player list: B is told
    // of e1 and e2 again on its second join. A gets neither on either join, because its id is the
    // published one.
    rig.listener.host().publish({"idA", {{"e1", "Thin", 0}, {"e2", "Thin", 1}}});
    play(rig, {
        {A, "JOIN_GAME:idA:Ali:0", {{"JOIN_SUCCESS:idA:Ali:0:0"}}},
        {B, "JOIN_GAME:idB:Sara:1",
         {{"SPAWN_PLAYER:idB:Sara:1:1"},
          {"JOIN_SUCCESS:idB:Sara:1:1", "SPAWN_PLAYER:idA:Ali:0:0", "SPAWN_NETWORK_ENEMY:e1:Thin:0",
           "SPAWN_NETWORK_ENEMY:e2:Thin:1"}}},
        // The host phone's player joins again after a match: it owns those enemies, no proxies.
        {B, "disconnect::false", toAll("USER_DISCONNECTED::false", 2)},
        {B, "JOIN_GAME:idB:Sara:1",
         {{}, {"JOIN_SUCCESS:idB:Sara:1:0", "SPAWN_NETWORK_ENEMY:e1:Thin:0", "SPAWN_NETWORK_ENEMY:e2:Thin:1"}}},
        {A, kJoinA, {{"JOIN_SUCCESS:idA:Ali:0:1", "SPAWN_PLAYER:idB:Sara:1:0"}, {"SPAWN_PLAYER:idA:Ali:0:1"}}},
    });
}

TEST(Host, WhatReachedTheHostBeforeItStopsIsStillHandled) {
    HostRig rig(2);
    play(rig, kAThenB);
    // Sent directly and not with step(), which would wait for pongs while the host is about to
    // stop. Only the first of the four finds players to tell.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(rig.peers[A].send(rig.host(), "disconnect::true").sent());
    rig.listener.stop();
    // An empty list means the goodbye was the next thing B heard; the join traffic was already
    // taken by play().
    EXPECT_EQ(nettest::receiveUntil(rig.peers[B], "USER_DISCONNECTED::true"), std::vector<std::string>{});
    EXPECT_TRUE(rig.listener.host().connectedClients().empty());
}

// The handlers alone, without sockets.
struct Handled {
    // One outcome object serves every send(). The exact comparisons in the tests rely on it
    // holding the results of the latest datagram only.
    game::LanHost host;
    game::HostOutcome out;
    static engine::Ipv4Endpoint peer(int n) { return {0x7F000001u, static_cast<uint16_t>(4000 + n)}; }
    void send(int n, const std::string& bytes) { host.handle(bytes, peer(n), out); }
    // Lists a text once per recipient: one message to two players gives two equal entries. Who
    // received it is not kept.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const auto& s : out.sends)
            for (size_t i = 0; i < s.to.size(); ++i) all.push_back(s.bytes);
        return all;
    }
};

TEST(Host, AHundredthDamageEndsTheMatchForEveryone) {
    Handled h;
    h.send(0, "JOIN_GAME:idA:Ali:0");
    h.send(1, "JOIN_GAME:idB:Sara:1");
    // This is 99 hits, from 100 down to 1. The next one would leave 0 and is answered with
    // GAME_OVER in place of a damage report.
    for (int health = 99; health >= 1; --health) {
        h.send(1, "DAMAGE:idA");
        ASSERT_EQ(h.texts(), std::vector<std::string>(2, "UPDATE_PLAYER_DAMAGE:idA:" + std::to_string(health)));
    }
    h.send(1, "DAMAGE:idA");
    EXPECT_EQ(h.texts(), std::vector<std::string>(2, "GAME_OVER:idA"));
    EXPECT_TRUE(h.host.connectedClients().empty());
    // The match end emptied the list, so idA joins as a first player again, with a last field of
    // 0.
    h.send(0, "JOIN_GAME:idA:Ali:0");
    EXPECT_EQ(h.texts(), std::vector<std::string>{"JOIN_SUCCESS:idA:Ali:0:0"});
}

TEST(Host, AtMostEightPlayersJoin) {
    Handled h;
    for (int n = 0; n < 8; ++n) {
        h.send(n, "JOIN_GAME:id" + std::to_string(n) + ":P:0");
        EXPECT_TRUE(h.out.dropReason.empty()) << n;
        // The joiner's own answer must come first, ahead of any other send. Only n = 0 meets an
        // empty list and gets 0.
        EXPECT_EQ(h.out.sends.front().bytes, "JOIN_SUCCESS:id" + std::to_string(n) + ":P:0:" + (n == 0 ? "0" : "1"));
    }
    EXPECT_EQ(h.host.onlinePlayers(), 8);
    // The ninth join is refused with a reason and no reply, and the list stays at eight.
    h.send(8, "JOIN_GAME:id8:P:0");
    EXPECT_TRUE(h.out.sends.empty());
    EXPECT_NE(h.out.dropReason.find("full"), std::string::npos);
    EXPECT_EQ(h.host.connectedClients().size(), 8u);
}

TEST(Host, TheHandlersLogWhatTheHostDoes) {
    Handled h;
    h.send(0, "PING:ping!!!!");
    EXPECT_EQ(h.out.logLines, std::vector<std::string>{"receive ping"});
    h.send(0, "JOIN_GAME:idA:Ali:0");
    EXPECT_EQ(h.out.logLines, (std::vector<std::string>{"[INFO] player idA: logged!", "[INFO] Total players: 1",
                                                        "[INFO]sended to first connected player : JOIN_SUCCESS"}));
    h.send(1, "JOIN_GAME:idB:Sara:1");
    h.send(0, "DELETE_NETWORK_ENEMY:e1");
    // One line per recipient. Nothing was published, so no player counts as the host's own and
    // both joined players are sent the message.
    EXPECT_EQ(h.out.logLines, std::vector<std::string>(2, "send delete network enemy"));
    h.send(0, "disconnect::true");
    EXPECT_EQ(h.out.logLines, std::vector<std::string>(2, "send disconnect"));
}

}  // namespace
