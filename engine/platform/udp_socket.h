#pragma once
// A POSIX UDP socket for local network play: bound on open, closed with the object. One thread
// may wait in receive() while another sends or wakes it; close only once no thread uses it.
//
// Every send passes the loopback guard: while it is on, a datagram to an address outside
// 127.0.0.0/8 is refused (never sent), so tests and loopback runs cannot reach a real network.

#include "engine/platform/ipv4.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UdpDatagram {
    Ipv4Endpoint from;
    std::string bytes;  // at most UdpSocket::kReceiveBuffer bytes
    size_t size = 0;    // the datagram's real size, larger than bytes when it did not fit
};

enum class UdpSendStatus { Sent, Refused, Failed };

struct UdpSendResult {
    UdpSendStatus status = UdpSendStatus::Failed;
    std::string error;  // why it was refused or failed; "" when sent
    bool sent() const { return status == UdpSendStatus::Sent; }
};

class UdpSocket {
public:
    static constexpr size_t kReceiveBuffer = 2048;

    struct Options {
        uint32_t bindAddress = 0;  // 0: every local IPv4 address
        uint16_t port = 0;         // 0: a free port the system picks
        bool reuseAddress = false;
        bool broadcast = false;    // may send to broadcast addresses
    };

    // A bound socket, or a closed one with `error` saying why.
    static UdpSocket open(const Options& options, std::string& error);

    UdpSocket() = default;
    ~UdpSocket() { close(); }
    UdpSocket(UdpSocket&& other) noexcept : fd_(other.fd_.exchange(-1)), wake_(other.wake_.exchange(-1)) {}
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    uint16_t localPort() const;

    UdpSendResult send(const Ipv4Endpoint& to, std::string_view bytes) const;
    // Waits at most `timeoutMs` (0: does not wait, -1: no limit) for one datagram; empty on
    // time-out, error or, when `wakeable`, wake().
    std::optional<UdpDatagram> receive(int timeoutMs, bool wakeable = true) const;
    // Ends a receive() that waits now or starts next, from any thread.
    void wake() const;
    void close();

private:
    std::atomic<int> fd_{-1};
    std::atomic<int> wake_{-1};  // an eventfd that wake() signals
};

// The loopback guard: on while the configured LAN address is a loopback address, and for good
// once forced (the test programs force it).
class LoopbackGuard {
public:
    static void setForAddress(bool on) { configured().store(on); }
    static void force() { forced().store(true); }
    static bool on() { return forced().load() || configured().load(); }
    static bool allows(uint32_t address) { return !on() || isLoopbackIpv4(address); }

private:
    static std::atomic<bool>& configured();
    static std::atomic<bool>& forced();
};

}  // namespace engine
