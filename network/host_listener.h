#pragma once
// The host's listening thread: it owns the bound socket, waits for datagrams (at most 300 ms at
// a time, so a stop request is seen soon), runs the host's handlers and sends what they give,
// one text to each recipient. What happened (receives, drops, sends, log lines) is queued for
// the game thread, which alone writes the log and the trace.

#include "engine/platform/udp_socket.h"
#include "network/lan_host.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace game {

struct HostEvent {
    enum class Kind { Receive, Drop, Send, Log };
    Kind kind = Kind::Log;
    engine::Ipv4Endpoint peer;  // the sender, or the recipient of a send
    std::string text;           // the datagram's bytes, or the log line
    std::string reason;         // why a datagram was dropped
};

class HostListener {
public:
    static constexpr int kReceiveTimeoutMs = 300;
    // After a stop request: how long the host still waits for a datagram already sent to it
    // (loopback may hand it over a moment later), and how many it takes at most.
    static constexpr int kStopGraceMs = 50;
    static constexpr int kStopMostDatagrams = 64;
    static constexpr size_t kEventCapacity = 4096;

    HostListener() = default;
    ~HostListener() { stop(); }
    HostListener(const HostListener&) = delete;
    HostListener& operator=(const HostListener&) = delete;

    // Starts listening on a socket the caller has bound.
    void start(engine::UdpSocket socket);
    // Asks the thread to end; it handles what has already reached the socket, then the thread is
    // joined and the socket closed.
    void stop();
    bool running() const { return thread_.joinable(); }
    uint16_t port() const { return port_; }

    LanHost& host() { return host_; }
    // Events are kept only while recording (a host without a game thread to read them keeps none).
    void setRecording(bool on) { recording_ = on; }
    std::vector<HostEvent> takeEvents();
    // Events left out because the queue was full, since the last call.
    size_t takeLostEvents();

private:
    void run();
    void process(const engine::UdpDatagram& datagram);
    void record(HostEvent event);

    LanHost host_;
    engine::UdpSocket socket_;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> recording_{false};
    HostOutcome outcome_;  // reused by every datagram

    std::mutex eventsLock_;
    std::vector<HostEvent> events_;
    size_t lostEvents_ = 0;
};

}  // namespace game
