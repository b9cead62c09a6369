// Local play on loopback: a raw UDP echo round trip beside the host relaying a client's
// POS_AND_ROT to another client (the same two hops, plus the host's checks and table), and how
// many messages a second the host's handlers take.

#include "engine/platform/udp_socket.h"
#include "network/host_listener.h"
#include "network/lan_host.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

const std::string kPosAndRot = "POS_AND_ROT:0123456789abcdef0:12.5;-3.25;0:0;1;0;-4.371139E-08";

engine::Ipv4Endpoint loopback(uint16_t port) { return {*engine::parseIpv4("127.0.0.1"), port}; }

engine::UdpSocket openSocket(uint32_t address = 0x7F000001u) {
    std::string error;
    engine::UdpSocket::Options options;
    options.bindAddress = address;
    return engine::UdpSocket::open(options, error);
}

// Waits for the next datagram; false (and the benchmark stopped) when none comes.
bool await(benchmark::State& state, const engine::UdpSocket& socket) {
    if (socket.receive(2000)) return true;
    state.SkipWithError("a datagram was lost");
    return false;
}

void BM_RawUdpEchoRoundTrip(benchmark::State& state) {
    engine::UdpSocket client = openSocket(), echo = openSocket();
    std::atomic<bool> stop{false};
    std::thread echoing([&] {
        while (!stop)
            if (auto datagram = echo.receive(-1)) echo.send(datagram->from, datagram->bytes);
    });
    const engine::Ipv4Endpoint to = loopback(echo.localPort());
    for (auto _ : state) {
        client.send(to, kPosAndRot);
        if (!await(state, client)) break;
    }
    stop = true;
    echo.wake();
    echoing.join();
}
BENCHMARK(BM_RawUdpEchoRoundTrip)->UseRealTime();

void BM_HostRelayOfPosAndRot(benchmark::State& state) {
    game::HostListener listener;
    listener.start(openSocket(0));
    engine::UdpSocket a = openSocket(), b = openSocket();
    const engine::Ipv4Endpoint host = loopback(listener.port());
    a.send(host, "JOIN_GAME:0123456789abcdef0:Ali:0");
    b.send(host, "JOIN_GAME:fedcba98765432100:Sara:1");
    // A: JOIN_SUCCESS and B's SPAWN_PLAYER; B: JOIN_SUCCESS and A's SPAWN_PLAYER.
    for (int i = 0; i < 2; ++i)
        if (!await(state, a) || !await(state, b)) return;
    for (auto _ : state) {
        a.send(host, kPosAndRot);
        if (!await(state, b)) break;
    }
}
BENCHMARK(BM_HostRelayOfPosAndRot)->UseRealTime();

void BM_HostMessagesPerSecond(benchmark::State& state) {
    game::LanHost host;
    game::HostOutcome out;
    const engine::Ipv4Endpoint a = loopback(4001), b = loopback(4002);
    host.handle("JOIN_GAME:0123456789abcdef0:Ali:0", a, out);
    host.handle("JOIN_GAME:fedcba98765432100:Sara:1", b, out);
    for (auto _ : state) {
        host.handle(kPosAndRot, a, out);
        benchmark::DoNotOptimize(out.sends.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HostMessagesPerSecond);

}  // namespace
