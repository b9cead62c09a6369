/*
 * Exercises the IPv4 helpers, the LAN settings and the UDP socket, using real sockets bound to
 * 127.0.0.1. The socket tests open theirs through loopbackSocket and turn them into destinations
 * with endpointOf, so a datagram passes through the system's network stack and arrives with a
 * sender that can be compared. The LanNetwork tests work through static calls on settings shared
 * by the whole process, so the order of configuring and reading matters within each test.
 */
#include "engine/platform/ipv4.h"
#include "engine/platform/lan_network.h"
#include "engine/platform/udp_socket.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The port stays at its default, so callers must read the real one from localPort. A function that
// returns a value cannot use ASSERT, so a failed open is reported and the closed socket is still
// returned.
engine::UdpSocket loopbackSocket() {
    std::string error;
    engine::UdpSocket::Options options;
    options.bindAddress = *engine::parseIpv4("127.0.0.1");
    engine::UdpSocket socket = engine::UdpSocket::open(options, error);
    EXPECT_TRUE(socket.isOpen()) << error;
    return socket;
}

engine::Ipv4Endpoint endpointOf(const engine::UdpSocket& socket) {
    return {*engine::parseIpv4("127.0.0.1"), socket.localPort()};
}

TEST(Ipv4, OnlyFourDottedPartsFrom0To255AreAnAddress) {
    // The first part lands in the highest byte: 192, 168, 1, 37 are C0, A8, 01, 25.
    EXPECT_EQ(engine::parseIpv4("192.168.1.37"), 0xC0A80125u);
    // Zero is a valid address here, so a failed parse has to be told apart by an empty result and
    // not by the value 0.
    EXPECT_EQ(engine::parseIpv4("0.0.0.0"), 0u);
    EXPECT_EQ(engine::parseIpv4("255.255.255.255"), 0xFFFFFFFFu);
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "a.b.c.d", " 1.2.3.4", "1.2.3.4 ",
                            "1234.1.1.1", "-1.2.3.4", "1.2.3.4:80", "localhost"})
        EXPECT_FALSE(engine::parseIpv4(bad)) << bad;
    EXPECT_EQ(engine::ipv4Text(0xC0A80125u), "192.168.1.37");
    EXPECT_EQ((engine::Ipv4Endpoint{0x7F000001u, 3310}.text()), "127.0.0.1:3310");
}

TEST(LanNetwork, TheBroadcastAddressIsTheAddressWithItsLastOctetAt255) {
    support::resetEngine();
    struct Case {
        std::string address, broadcast;
        bool guard;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1", "127.0.0.255", true},  // used as given, not 127.255.255.255
        {"192.168.43.7", "192.168.43.255", false},
        {"10.1.2.3", "10.1.2.255", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        engine::LanNetwork::setAddress(c.address);
        EXPECT_EQ(engine::LanNetwork::broadcastAddress(), c.broadcast) << c.address;
        EXPECT_EQ(engine::LanNetwork::noNetwork(), c.address.empty()) << c.address;
    }
    support::resetEngine();
}

TEST(LanNetwork, TheRunsConfigurationGivesThePorts) {
    engine::LanNetwork::configure({.address = "127.0.0.1", .port = 4000, .clientPort = 3500});
    EXPECT_EQ(engine::LanNetwork::port(), 4000);
    EXPECT_EQ(engine::LanNetwork::clientPort(), 3500);
    // Configuring again with defaults must replace the earlier 4000 and 3500, not merge with them.
    engine::LanConfig defaults;
    defaults.address = "127.0.0.1";
    engine::LanNetwork::configure(defaults);
    EXPECT_EQ(engine::LanNetwork::port(), 3310);
    EXPECT_FALSE(engine::LanNetwork::clientPort());
}

TEST(UdpSocket, TheLoopbackGuardRefusesEverySendOutsideLoopback) {
    support::resetEngine();  // forces the guard, as every test program does
    ASSERT_TRUE(engine::LoopbackGuard::on());
    engine::UdpSocket sender = loopbackSocket();
    for (const char* address : {"192.0.2.1", "10.0.0.255", "255.255.255.255", "128.0.0.1"}) {
        auto result = sender.send({*engine::parseIpv4(address), 3310}, "PING:ping!!!!");
        EXPECT_EQ(result.status, engine::UdpSendStatus::Refused) << address;
        EXPECT_NE(result.error.find("127.0.0.0/8"), std::string::npos) << result.error;
    }
    engine::UdpSocket receiver = loopbackSocket();
    EXPECT_TRUE(sender.send(endpointOf(receiver), "PING:ping!!!!").sent());
    // The wait is bounded, so a lost datagram fails the test instead of hanging it.
    auto datagram = receiver.receive(2000);
    ASSERT_TRUE(datagram);
    EXPECT_EQ(datagram->bytes, "PING:ping!!!!");
    EXPECT_EQ(datagram->from, endpointOf(sender));
}

TEST(UdpSocket, ADatagramTooLargeForTheBufferKeepsItsRealSize) {
    engine::UdpSocket sender = loopbackSocket(), receiver = loopbackSocket();
    std::string big(engine::UdpSocket::kReceiveBuffer + 100, 'x');
    ASSERT_TRUE(sender.send(endpointOf(receiver), big).sent());
    auto datagram = receiver.receive(2000);
    ASSERT_TRUE(datagram);
    // The size is what was sent, 100 more than the bytes kept, so a caller can detect a cut
    // datagram by comparing the two.
    EXPECT_EQ(datagram->size, big.size());
    EXPECT_EQ(datagram->bytes.size(), engine::UdpSocket::kReceiveBuffer);
}

TEST(UdpSocket, WakeEndsAReceiveThatWaitsWithoutEnd) {
    engine::UdpSocket socket = loopbackSocket();
    // The wake may run before or after the receive begins, so an early one has to be remembered
    // for the test to pass either way.
    std::thread waker([&] { socket.wake(); });
    EXPECT_FALSE(socket.receive(-1));  // without the wake this would never return
    waker.join();
    // A wake is used up: the next receive finds nothing and does not wait.
    EXPECT_FALSE(socket.receive(0));
}

TEST(UdpSocket, APortThatIsTakenWillNotBind) {
    engine::UdpSocket first = loopbackSocket();
    std::string error;
    engine::UdpSocket::Options options;
    options.port = first.localPort();
    engine::UdpSocket second = engine::UdpSocket::open(options, error);
    EXPECT_FALSE(second.isOpen());
    EXPECT_NE(error.find(std::to_string(first.localPort())), std::string::npos) << error;
}

}  // namespace
