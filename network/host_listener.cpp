#include "network/host_listener.h"

#include <utility>

namespace game {

void HostListener::start(engine::UdpSocket socket) {
    stop();
    socket_ = std::move(socket);
    port_ = socket_.localPort();
    stopRequested_ = false;
    thread_ = std::thread([this] { run(); });
}

void HostListener::stop() {
    if (!thread_.joinable()) return;
    stopRequested_ = true;
    socket_.wake();
    thread_.join();
    socket_.close();
}

void HostListener::run() {
    while (!stopRequested_) {
        if (auto datagram = socket_.receive(kReceiveTimeoutMs)) process(*datagram);
    }
    // What was sent to the host before it was told to stop (a leaver's "disconnect") is still
    // handled; the wake that ended the loop may still be pending, so it is not listened to.
    for (int n = 0; n < kStopMostDatagrams; ++n) {
        auto datagram = socket_.receive(kStopGraceMs, false);
        if (!datagram) break;
        process(*datagram);
    }
}

void HostListener::process(const engine::UdpDatagram& datagram) {
    host_.handle(datagram.bytes, datagram.from, outcome_);
    if (!outcome_.dropReason.empty()) {
        record({HostEvent::Kind::Drop, datagram.from, datagram.bytes, outcome_.dropReason});
        return;
    }
    record({HostEvent::Kind::Receive, datagram.from, datagram.bytes, ""});
    for (auto& line : outcome_.logLines) record({HostEvent::Kind::Log, {}, std::move(line), ""});
    for (const HostSend& send : outcome_.sends) {
        for (const engine::Ipv4Endpoint& to : send.to) {
            engine::UdpSendResult result = socket_.send(to, send.bytes);
            if (!result.sent()) {
                // The rest of this handler's sends are skipped, as after any failed send.
                record({HostEvent::Kind::Log, to, "local play host: " + result.error, ""});
                return;
            }
            record({HostEvent::Kind::Send, to, send.bytes, ""});
        }
    }
}

void HostListener::record(HostEvent event) {
    if (!recording_) return;
    std::lock_guard lock(eventsLock_);
    if (events_.size() >= kEventCapacity) {
        ++lostEvents_;
        return;
    }
    events_.push_back(std::move(event));
}

std::vector<HostEvent> HostListener::takeEvents() {
    std::lock_guard lock(eventsLock_);
    return std::exchange(events_, {});
}

size_t HostListener::takeLostEvents() {
    std::lock_guard lock(eventsLock_);
    return std::exchange(lostEvents_, 0);
}

}  // namespace game
