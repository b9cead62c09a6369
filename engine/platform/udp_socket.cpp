/*
 * Wraps an unconnected IPv4 datagram socket together with an eventfd that can break a wait. open()
 * fills both descriptors or neither, close() swaps each for -1 before closing it, and -1 is what
 * the other methods take as closed. Endpoints hold address and port in host byte order and are
 * converted on the way in and out. receive() polls both descriptors, which is how wake() reaches
 * it from another thread.
 */
#include "engine/platform/udp_socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so it is called before ::close, which may overwrite it.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

sockaddr_in socketAddress(const Ipv4Endpoint& endpoint) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(endpoint.address);
    sa.sin_port = htons(endpoint.port);
    return sa;
}

}  // namespace

std::atomic<bool>& LoopbackGuard::configured() {
    static std::atomic<bool> on{false};
    return on;
}

std::atomic<bool>& LoopbackGuard::forced() {
    static std::atomic<bool> on{false};
    return on;
}

UdpSocket UdpSocket::open(const Options& options, std::string& error) {
    // Stays closed until every step has worked, so an early return yields a closed socket; fd is
    // closed by hand there because result does not own it yet.
    UdpSocket result;
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = systemError("socket");
        return result;
    }
    int yes = 1;
    if (options.reuseAddress && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0) {
        error = systemError("address re-use");
        ::close(fd);
        return result;
    }
    if (options.broadcast && ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes) != 0) {
        error = systemError("broadcast");
        ::close(fd);
        return result;
    }
    sockaddr_in sa = socketAddress({options.bindAddress, options.port});
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        error = systemError(("bind to " + Ipv4Endpoint{options.bindAddress, options.port}.text()).c_str());
        ::close(fd);
        return result;
    }
    int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        error = systemError("eventfd");
        ::close(fd);
        return result;
    }
    result.fd_ = fd;
    result.wake_ = wake;
    error.clear();
    return result;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_.exchange(-1);
        wake_ = other.wake_.exchange(-1);
    }
    return *this;
}

uint16_t UdpSocket::localPort() const {
    sockaddr_in sa{};
    socklen_t length = sizeof sa;
    // Asks the system for the port, so a socket opened with port 0 reports the one it was given.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &length) != 0) return 0;
    return ntohs(sa.sin_port);
}

UdpSendResult UdpSocket::send(const Ipv4Endpoint& to, std::string_view bytes) const {
    if (!LoopbackGuard::allows(to.address))
        return {UdpSendStatus::Refused, "refused outside 127.0.0.0/8: " + to.text()};
    int fd = fd_;
    if (fd < 0) return {UdpSendStatus::Failed, "the socket is closed"};
    sockaddr_in sa = socketAddress(to);
    ssize_t n = ::sendto(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (n < 0) return {UdpSendStatus::Failed, systemError(("send to " + to.text()).c_str())};
    return {UdpSendStatus::Sent, ""};
}

std::optional<UdpDatagram> UdpSocket::receive(int timeoutMs, bool wakeable) const {
    int fd = fd_;
    if (fd < 0) return std::nullopt;
    pollfd waiting[2] = {{fd, POLLIN, 0}, {wake_, POLLIN, 0}};
    // Zero is a time-out and a negative result an error, an interrupting signal included. Without
    // `wakeable` the eventfd is not watched, and a pending wake() stays for a later call.
    if (::poll(waiting, wakeable ? 2 : 1, timeoutMs) <= 0) return std::nullopt;
    // A wake-up goes before a datagram that arrived too; that one stays queued for the next call.
    // The read resets the counter, so three wake() calls before it end one wait, not three.
    if (wakeable && (waiting[1].revents & POLLIN)) {
        uint64_t count = 0;
        [[maybe_unused]] ssize_t ignored = ::read(wake_, &count, sizeof count);
        return std::nullopt;
    }
    if (!(waiting[0].revents & POLLIN)) return std::nullopt;
    UdpDatagram datagram;
    datagram.bytes.resize(kReceiveBuffer);
    sockaddr_in sa{};
    socklen_t length = sizeof sa;
    // MSG_TRUNC: the result is the datagram's real size even when it did not fit.
    ssize_t n = ::recvfrom(fd, datagram.bytes.data(), datagram.bytes.size(), MSG_TRUNC | MSG_DONTWAIT,
                           reinterpret_cast<sockaddr*>(&sa), &length);
    // MSG_DONTWAIT makes the call fail rather than block when Linux reported a datagram and then
    // discarded it, for instance over a bad checksum.
    if (n < 0) return std::nullopt;
    datagram.size = static_cast<size_t>(n);
    // A 3000-byte datagram gives size 3000 and 2048 bytes; a 100-byte one shrinks the buffer to
    // 100.
    datagram.bytes.resize(std::min(datagram.size, kReceiveBuffer));
    datagram.from = {ntohl(sa.sin_addr.s_addr), ntohs(sa.sin_port)};
    return datagram;
}

void UdpSocket::wake() const {
    int wake = wake_;
    uint64_t one = 1;
    if (wake >= 0) {
        [[maybe_unused]] ssize_t ignored = ::write(wake, &one, sizeof one);
    }
}

void UdpSocket::close() {
    int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
    int wake = wake_.exchange(-1);
    if (wake >= 0) ::close(wake);
}

}  // namespace engine
