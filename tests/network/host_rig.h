#pragma once
// A host listening on loopback and a few test sockets that play its clients. step() sends one
// datagram and then a PING from every socket: the host works in order and loopback delivers at
// once, so each socket's PONG comes after everything the datagram caused, and what arrived
// before it is exactly that.

#include "engine/platform/udp_socket.h"
#include "network/host_listener.h"

#include <string>
#include <vector>

namespace nettest {

engine::UdpSocket loopbackSocket(uint16_t port = 0);
engine::Ipv4Endpoint loopback(uint16_t port);
// What reaches `socket` until `last` arrives (a test failure when nothing comes for 5 s).
std::vector<std::string> receiveUntil(const engine::UdpSocket& socket, const std::string& last);

class HostRig {
public:
    explicit HostRig(int peers);
    ~HostRig();

    game::HostListener listener;
    std::vector<engine::UdpSocket> peers;

    engine::Ipv4Endpoint host() const { return loopback(listener.port()); }
    engine::Ipv4Endpoint endpointOf(int peer) const { return loopback(peers[peer].localPort()); }
    // What each peer received because `from` sent `bytes`.
    std::vector<std::vector<std::string>> step(int from, const std::string& bytes);
};

// One datagram from a peer and what every peer receives because of it.
struct Exchange {
    int from;
    std::string sent;
    std::vector<std::vector<std::string>> received;  // by peer; missing peers receive nothing
};
void play(HostRig& rig, const std::vector<Exchange>& exchanges);

}  // namespace nettest
