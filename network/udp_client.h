#pragma once
// The client side of local network play: a socket on the client's port, sends to the host's
// broadcast address, and a receive thread that checks each datagram and queues it. Once a
// frame the game thread delivers the queue: each message goes to the handlers subscribed to
// its name, in the order they were added. Several clients may live in one process.
//
// What a client takes: only datagrams from the host's port; while it knows no host only a
// PONG, whose source becomes the host's address; from then on only that address, until
// forgetHost(). Text that is not valid UTF-8, and anything the wire format's table refuses,
// is dropped. The queue holds 256 messages; the excess is dropped and counted in the log.
//
// Trace: {"ev":"udp-send","side":"client","to","text"}, {"ev":"udp-receive","side":"client",
// "from","text"} and {"ev":"udp-drop","side":"client","from","reason","text"}.

#include "engine/platform/udp_socket.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game {

struct UdpEvent {
    std::string name;
    std::vector<std::string> fields;  // every field, the name first
    engine::Ipv4Endpoint from;
};

class UdpClient {
public:
    static constexpr size_t kQueueCapacity = 256;
    static constexpr int kReceiveTimeoutMs = 300;
    // Returns why the message does not fit the handler (it is then traced as dropped), or "".
    using Handler = std::function<std::string(const UdpEvent&)>;

    UdpClient() = default;
    ~UdpClient() { close(); }
    UdpClient(const UdpClient&) = delete;
    UdpClient& operator=(const UdpClient&) = delete;

    // This machine's broadcast address on the LAN, or "" (and the no-network flag) without one.
    std::string broadcastAddress();
    bool noNetwork() const { return noNetwork_; }

    // Binds `localPort` (0: any free port) on every local address and starts receiving; sends go
    // to `serverAddress`:`serverPort`. A second connect closes the first. False, with the client
    // closed and `error` set, when the address is not IPv4 or the port will not bind.
    bool connect(const std::string& serverAddress, uint16_t serverPort, uint16_t localPort, std::string& error);
    bool isConnected() const { return socket_.isOpen(); }
    uint16_t localPort() const { return socket_.localPort(); }
    void close();

    void subscribe(const std::string& name, Handler handler);
    // "name:payload" as one datagram; dropped while not connected.
    void send(std::string_view name, std::string_view payload);
    size_t sentCount() const { return sent_; }
    // Datagrams the receive thread has taken from the socket, queued or not.
    size_t arrivals() const { return arrivals_; }

    // On the game thread, once a frame.
    void deliver();
    // As if the datagram had just arrived and been delivered (tests, fuzzing).
    void receiveNow(const engine::Ipv4Endpoint& from, std::string_view bytes);

    std::optional<uint32_t> hostAddress() const { return hostAddress_; }
    void forgetHost() { hostAddress_.reset(); }

private:
    struct Arrival {
        engine::Ipv4Endpoint from;
        std::string bytes;
        std::string dropReason;  // set by the receive thread's checks
        UdpEvent event;
    };

    void run();
    Arrival check(const engine::Ipv4Endpoint& from, std::string bytes) const;
    void dispatch(const Arrival& arrival);
    void traceDrop(const engine::Ipv4Endpoint& from, const std::string& bytes, const std::string& reason) const;

    engine::UdpSocket socket_;
    engine::Ipv4Endpoint server_;
    std::thread thread_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<size_t> arrivals_{0};
    bool noNetwork_ = false;
    std::optional<uint32_t> hostAddress_;
    size_t sent_ = 0;
    std::map<std::string, std::vector<Handler>, std::less<>> handlers_;

    std::mutex queueLock_;
    std::vector<Arrival> queue_;
    size_t overflow_ = 0;
};

}  // namespace game
