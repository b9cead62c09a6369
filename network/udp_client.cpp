/*
 * Splits a UDP client between two threads. On the receive thread, run reads datagrams and judges
 * them with check, which needs only the bytes and server_; the result waits in queue_ under
 * queueLock_. On the game thread, deliver empties the queue into dispatch, which applies the rules
 * that depend on hostAddress_ and handlers_. Those two have no lock and belong to the game thread
 * alone.
 */
#include "network/udp_client.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/lan_network.h"
#include "engine/core/outside_text.h"
#include "network/wire_format.h"

#include <utility>

namespace game {

std::string UdpClient::broadcastAddress() {
    std::string address = engine::LanNetwork::broadcastAddress();
    // Set anew on each call, so noNetwork() tells the outcome of the latest one.
    noNetwork_ = address.empty();
    return address;
}

bool UdpClient::connect(const std::string& serverAddress, uint16_t serverPort, uint16_t localPort,
                        std::string& error) {
    // Closing first joins the old thread, which reads socket_ and server_ without a lock; both are
    // overwritten below.
    close();
    auto address = engine::parseIpv4(serverAddress);
    if (!address) {
        error = "not an IPv4 address: " + serverAddress;
        return false;
    }
    engine::UdpSocket::Options options;
    options.port = localPort;
    options.broadcast = true;
    socket_ = engine::UdpSocket::open(options, error);
    if (!socket_.isOpen()) return false;
    server_ = {*address, serverPort};
    // Cleared before the thread starts, since an earlier close() leaves it set and run would end
    // at once.
    stopRequested_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

// Can be called repeatedly: with no thread to join it only closes the socket. The flag is set
// before the wake so that the woken thread sees it, and the join comes before the socket closes
// because run still uses it.
void UdpClient::close() {
    if (thread_.joinable()) {
        stopRequested_ = true;
        socket_.wake();
        thread_.join();
    }
    socket_.close();
}

void UdpClient::subscribe(const std::string& name, Handler handler) { handlers_[name].push_back(std::move(handler)); }

void UdpClient::send(std::string_view name, std::string_view payload) {
    if (!socket_.isOpen()) return;
    std::string text = joinMessage(name, {payload});
    engine::UdpSendResult result = socket_.send(server_, text);
    if (!result.sent()) {
        engine::Log::warning("local play: " + result.error);
        return;
    }
    // Counts only datagrams the socket accepted; a failed send has already returned.
    ++sent_;
    if (engine::Trace::enabled())
        engine::Trace::event("udp-send",
                             {{"side", "client"}, {"to", server_.text()}, {"text", engine::outsideText(text)}});
}

void UdpClient::run() {
    while (!stopRequested_) {
        auto datagram = socket_.receive(kReceiveTimeoutMs);
        if (!datagram) continue;
        if (datagram->size > 0) {
            // Size is the datagram's full length and bytes what was kept of it, so a larger size
            // means the end was cut off. This must be read before bytes is moved from on the next
            // line.
            bool cut = datagram->size > datagram->bytes.size();
            Arrival arrival = check(datagram->from, std::move(datagram->bytes));
            if (cut) arrival.dropReason = "longer than 512 bytes";
            std::lock_guard lock(queueLock_);
            if (queue_.size() < kQueueCapacity)
                queue_.push_back(std::move(arrival));
            else
                ++overflow_;
        }
        // Counted after the queue step, so whoever sees the number grow can rely on deliver
        // finding that datagram, unless it was empty or the queue was full.
        ++arrivals_;
    }
}

UdpClient::Arrival UdpClient::check(const engine::Ipv4Endpoint& from, std::string bytes) const {
    Arrival arrival{from, std::move(bytes), "", {}};
    if (from.port != server_.port) {
        arrival.dropReason = "not from the host's port";
        return arrival;
    }
    CheckedMessage checked = checkDatagram(WireDirection::ToClient, arrival.bytes);
    if (!checked.ok()) {
        arrival.dropReason = checked.dropReason;
        return arrival;
    }
    // Name and fields are copied into strings because the checked fields are views into
    // arrival.bytes, and the arrival is moved on into the queue.
    arrival.event.name = std::string(checked.fields[0]);
    arrival.event.fields.assign(checked.fields.begin(), checked.fields.end());
    arrival.event.from = from;
    return arrival;
}

void UdpClient::deliver() {
    std::vector<Arrival> arrived;
    size_t overflow = 0;
    {
        std::lock_guard lock(queueLock_);
        // The swap keeps the lock short, and handlers run without it. A handler that called
        // close() under the lock could wait forever for a receive thread that is itself waiting
        // for the lock.
        arrived.swap(queue_);
        overflow = std::exchange(overflow_, 0);
    }
    if (overflow > 0)
        engine::Log::warning("local play: " + std::to_string(overflow) + " datagrams dropped, the queue was full");
    for (const Arrival& arrival : arrived) dispatch(arrival);
}

// Skips the queue and the arrivals count but not the checks: from must still carry the port given
// to connect.
void UdpClient::receiveNow(const engine::Ipv4Endpoint& from, std::string_view bytes) {
    dispatch(check(from, std::string(bytes)));
}

void UdpClient::dispatch(const Arrival& arrival) {
    if (!arrival.dropReason.empty()) return traceDrop(arrival.from, arrival.bytes, arrival.dropReason);
    if (!hostAddress_) {
        if (arrival.event.name != "PONG") return traceDrop(arrival.from, arrival.bytes, "no host is known yet");
    } else if (arrival.from.address != *hostAddress_) {
        return traceDrop(arrival.from, arrival.bytes, "not from the host");
    }
    auto it = handlers_.find(arrival.event.name);
    if (it == handlers_.end()) return traceDrop(arrival.from, arrival.bytes, "no handler for this message");
    // Set only once a handler is found, so a PONG nobody subscribed to does not fix the host, and
    // before the handlers run, so they can already read hostAddress().
    if (!hostAddress_) hostAddress_ = arrival.from.address;
    if (engine::Trace::enabled())
        engine::Trace::event("udp-receive", {{"side", "client"},
                                             {"from", arrival.from.text()},
                                             {"text", engine::outsideText(arrival.bytes)}});
    // A handler may subscribe more; the list is copied first.
    auto handlers = it->second;
    // A refusal by one handler is traced but does not keep the message from the next.
    for (const Handler& handler : handlers) {
        std::string problem = handler(arrival.event);
        if (!problem.empty()) traceDrop(arrival.from, arrival.bytes, problem);
    }
}

void UdpClient::traceDrop(const engine::Ipv4Endpoint& from, const std::string& bytes, const std::string& reason) const {
    if (!engine::Trace::enabled()) return;
    engine::Trace::event("udp-drop", {{"side", "client"},
                                      {"from", from.text()},
                                      {"reason", reason},
                                      {"text", engine::outsideText(bytes)}});
}

}  // namespace game
