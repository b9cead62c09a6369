/*
 * Exercises the UDP client alone, without a session. Sending, queueing and binding use real
 * loopback sockets, while the sender rules are tested through receiveNow, which takes any source
 * address without a socket. Datagrams that arrive by socket wait in a queue until deliver hands
 * them to the subscribed handlers. Every accepted message ends in the handled list and every
 * refused one in the trace, and the tests compare the two.
 */
#include "network/udp_client.h"
#include "tests/network/host_rig.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"
#include "tests/support/trace_capture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using nettest::loopback;
using nettest::loopbackSocket;

// Does its work in the constructor so that, as a first member, it resets the engine before the
// members after it are built.
struct CleanEngine {
    CleanEngine() { support::resetEngine(); }
};

struct ClientRig {
    // Local port 0 lets the system choose a free one. Only two names get a handler, so another
    // valid message, such as GAME_OVER, is dropped for want of one.
    ClientRig() {
        std::string error;
        EXPECT_TRUE(client.connect("127.0.0.1", host.localPort(), 0, error)) << error;
        for (const char* name : {"PONG", "UPDATE_JUMP"})
            client.subscribe(name, [this](const game::UdpEvent& e) {
                // fields[0] is the message name, so the first value is fields[1], and
                // "UPDATE_JUMP:a" is recorded as it came.
                handled.push_back(e.name + (e.fields.size() > 1 ? ":" + e.fields[1] : ""));
                // An empty result adds no drop to the trace, which the accepted cases below check.
                return std::string();
            });
    }
    std::vector<std::string> dropReasons() const {
        std::vector<std::string> reasons;
        for (const auto& e : trace.events("udp-drop")) reasons.push_back(e["reason"]);
        return reasons;
    }
    // Members are built in this order: the reset comes first, then the trace that has to see the
    // client's events, then the host socket whose port the constructor body passes to connect.
    CleanEngine clean;
    testsupport::TraceCapture trace;
    engine::UdpSocket host = loopbackSocket();
    game::UdpClient client;
    std::vector<std::string> handled;
};

TEST(UdpClient, SendsEachMessageAsOneDatagramToTheServerAndNothingWhileClosed) {
    ClientRig rig;
    rig.client.send("JOIN_GAME", "idA:Ali:0");
    auto datagram = rig.host.receive(5000);
    ASSERT_TRUE(datagram);
    EXPECT_EQ(datagram->bytes, "JOIN_GAME:idA:Ali:0");
    // The client sends from the port it listens on, so the source of its datagram is also the
    // address an answer must go to.
    EXPECT_EQ(datagram->from.port, rig.client.localPort());
    auto sends = rig.trace.events("udp-send");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0]["to"], loopback(rig.host.localPort()).text());
    EXPECT_EQ(sends[0]["side"], "client");

    rig.client.close();
    rig.client.send("PING", "ping!!!!");
    // The count stays at 1 because a send on a closed client does nothing. The receive below waits
    // 0 milliseconds and finds no datagram.
    EXPECT_EQ(rig.client.sentCount(), 1u);
    EXPECT_FALSE(rig.host.receive(0));
}

TEST(UdpClient, TakesOnlyAPongUntilAHostIsKnownThenOnlyThatHost) {
    ClientRig rig;
    const engine::Ipv4Endpoint host = loopback(rig.host.localPort());
    const engine::Ipv4Endpoint otherPort = loopback(static_cast<uint16_t>(rig.host.localPort() + 1));
    const engine::Ipv4Endpoint otherAddress{*engine::parseIpv4("127.0.0.2"), rig.host.localPort()};
    struct Case {
        engine::Ipv4Endpoint from;
        std::string bytes;
        std::string dropReason;  // "" : handled
    };
    // The rows run in order on one client and depend on each other: the same UPDATE_JUMP is
    // dropped in the first row and handled in the fourth, because the PONG between them made its
    // sender the host.
    const std::vector<Case> cases = {
        {host, "UPDATE_JUMP:a", "no host is known yet"},
        {otherPort, "PONG:pong!!!!", "not from the host's port"},
        {host, "PONG:pong!!!!", ""},  // its source is the host from now on
        {host, "UPDATE_JUMP:a", ""},
        {otherAddress, "UPDATE_JUMP:b", "not from the host"},
        {otherAddress, "PONG:pong!!!!", "not from the host"},
        {host, "UPDATE_JUMP:\xFF", "not valid UTF-8"},
        {host, "UPDATE_JUMP", "fields"},
        {host, "GAME_OVER:a", "no handler"},
        {host, "PING:ping!!!!", "unknown message"},
    };
    for (const auto& c : cases) {
        // Counts taken before each row show that it adds one handled message or one drop, but not
        // both.
        size_t handledBefore = rig.handled.size(), dropsBefore = rig.dropReasons().size();
        rig.client.receiveNow(c.from, c.bytes);
        auto drops = rig.dropReasons();
        if (c.dropReason.empty()) {
            EXPECT_EQ(rig.handled.size(), handledBefore + 1) << c.bytes;
            EXPECT_EQ(drops.size(), dropsBefore) << c.bytes;
        } else {
            EXPECT_EQ(rig.handled.size(), handledBefore) << c.bytes;
            ASSERT_EQ(drops.size(), dropsBefore + 1) << c.bytes;
            EXPECT_NE(drops.back().find(c.dropReason), std::string::npos) << c.bytes << " gave " << drops.back();
        }
    }
    EXPECT_EQ(rig.client.hostAddress(), host.address);
    // Brings back the state of the first row, in which a PONG alone is accepted. The address
    // refused above may then become the host.
    rig.client.forgetHost();
    rig.client.receiveNow(host, "UPDATE_JUMP:a");
    EXPECT_NE(rig.dropReasons().back().find("no host is known yet"), std::string::npos);
    rig.client.receiveNow(otherAddress, "PONG:pong!!!!");  // a new host may answer now
    EXPECT_EQ(rig.client.hostAddress(), otherAddress.address);
}

TEST(UdpClient, DeliversOnTheGameThreadInArrivalOrderAndDropsWhatExceedsTheQueue) {
    ClientRig rig;
    testsupport::LogCapture log;
    std::vector<std::string> order;
    // A second handler for the same name is added to the first and does not replace it; the one
    // PONG below reaches both.
    rig.client.subscribe("PONG", [&](const game::UdpEvent&) {
        order.push_back("second handler");
        return std::string();
    });
    const engine::Ipv4Endpoint client = loopback(rig.client.localPort());
    // With a capacity of 256 this is 300 datagrams: the PONG and the jumps 1 to 255 fill the
    // queue, and the jumps 256 to 299 are the 44 dropped.
    const size_t sent = game::UdpClient::kQueueCapacity + 44;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The PONG has to go first, or every jump would be refused at delivery because no host is
    // known. arrivals() also counts what the full queue turns away; otherwise the wait would never
    // get past the capacity.
    for (size_t i = 0; i < sent; ++i) {
        ASSERT_TRUE(rig.host.send(client, i == 0 ? "PONG:pong!!!!" : "UPDATE_JUMP:" + std::to_string(i)).sent());
        // One at a time, so the socket's own buffer never overflows.
        while (rig.client.arrivals() <= i) ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "not all arrived";
    }
    EXPECT_TRUE(rig.handled.empty()) << "nothing is handled before delivery";

    rig.client.deliver();
    ASSERT_EQ(rig.handled.size(), game::UdpClient::kQueueCapacity);
    EXPECT_EQ(rig.handled[0], "PONG:pong!!!!");
    EXPECT_EQ(rig.handled[1], "UPDATE_JUMP:1");
    EXPECT_EQ(rig.handled.back(), "UPDATE_JUMP:255");
    EXPECT_EQ(order, std::vector<std::string>{"second handler"});
    EXPECT_TRUE(log.contains("44 datagrams dropped, the queue was full"));
}

TEST(UdpClient, TheLoopbackGuardRefusesAndLogsASendToARealNetwork) {
    support::resetEngine();
    testsupport::LogCapture log;
    testsupport::TraceCapture trace;
    game::UdpClient client;
    std::string error;
    // Connecting succeeds because it sends nothing. The guard acts on each send, which is then
    // neither counted nor traced but only logged.
    ASSERT_TRUE(client.connect("192.168.1.255", 3310, 0, error)) << error;
    client.send("PING", "ping!!!!");
    EXPECT_EQ(client.sentCount(), 0u);
    EXPECT_TRUE(trace.events("udp-send").empty());
    EXPECT_TRUE(log.contains("refused outside 127.0.0.0/8: 192.168.1.255:3310"));
}

TEST(UdpClient, APortThatIsTakenLeavesTheClientClosed) {
    support::resetEngine();
    engine::UdpSocket taken = loopbackSocket();
    game::UdpClient client;
    std::string error;
    // The third argument is the client's own port, which the other socket already holds, so the
    // bind fails and the reason is put in error.
    EXPECT_FALSE(client.connect("127.0.0.1", 3310, taken.localPort(), error));
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(error.empty());
}

}  // namespace
