/*
 * Runs a real host listener against loopback sockets and compares what each socket hears with a
 * script. play() hands each exchange to step(), and receiveUntil() gathers, socket by socket, what
 * came ahead of the pong. One host serves the whole rig, so an exchange starts from the state the
 * earlier ones left.
 */
#include "tests/network/host_rig.h"

#include "tests/support/headless.h"

#include <gtest/gtest.h>

namespace nettest {
namespace {

constexpr int kWaitMs = 5000;
const std::string kPing = "PING:ping!!!!";
const std::string kPong = "PONG:pong!!!!";

}  // namespace

engine::Ipv4Endpoint loopback(uint16_t port) { return {*engine::parseIpv4("127.0.0.1"), port}; }

engine::UdpSocket loopbackSocket(uint16_t port) {
    std::string error;
    engine::UdpSocket::Options options;
    options.bindAddress = *engine::parseIpv4("127.0.0.1");
    options.port = port;
    engine::UdpSocket socket = engine::UdpSocket::open(options, error);
    EXPECT_TRUE(socket.isOpen()) << error;
    return socket;
}

std::vector<std::string> receiveUntil(const engine::UdpSocket& socket, const std::string& last) {
    std::vector<std::string> received;
    for (;;) {
        auto datagram = socket.receive(kWaitMs);
        if (!datagram) {
            ADD_FAILURE() << "nothing arrived while waiting for " << last;
            return received;
        }
        // The marker is dropped, so a socket that heard only its pong yields an empty list.
        if (datagram->bytes == last) return received;
        received.push_back(datagram->bytes);
    }
}

HostRig::HostRig(int count) {
    support::resetEngine();  // the loopback guard on
    for (int i = 0; i < count; ++i) peers.push_back(loopbackSocket());
    std::string error;
    listener.start(engine::UdpSocket::open({}, error));
    // Port 0 means the listener holds no socket, and the open error then says why.
    EXPECT_NE(listener.port(), 0) << error;
}

HostRig::~HostRig() { listener.stop(); }

std::vector<std::vector<std::string>> HostRig::step(int from, const std::string& bytes) {
    EXPECT_TRUE(peers[from].send(host(), bytes).sent());
    for (auto& peer : peers) EXPECT_TRUE(peer.send(host(), kPing).sent());
    std::vector<std::vector<std::string>> received;
    for (auto& peer : peers) received.push_back(receiveUntil(peer, kPong));
    return received;
}

void play(HostRig& rig, const std::vector<Exchange>& exchanges) {
    for (const Exchange& e : exchanges) {
        auto expected = e.received;
        // A script may list fewer peers than the rig has: {} with four peers becomes four empty
        // lists, so silence is checked on each socket too.
        expected.resize(rig.peers.size());
        EXPECT_EQ(rig.step(e.from, e.sent), expected) << "peer " << e.from << " sent " << e.sent;
    }
}

}  // namespace nettest
