/*
 * Runs the host side of a local match from the game thread. CreateServer is the guarded way in and
 * calls StartServer, which binds the socket and gives it to listener_. From then on two things
 * cross to and from that listener: publishView passes in this phone's view, and writeEvents takes
 * out what was recorded. onUpdate does both each frame, and CloseServer stops the listener and
 * then empties it a last time.
 */
#include "network/server.h"

#include "engine/core/outside_text.h"
#include "network/game_manager.h"
#include "network/kept_instance.h"
#include "network/my_network_manager.h"
#include "network/shooter_canvas_manager.h"
#include "network/wire_format.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// Without a canvas instance the text is dropped, so hosting does not depend on the screens being
// there.
void alert(const std::string& text) {
    if (ShooterCanvasManager::instance) ShooterCanvasManager::instance->ShowAlertDialog(text);
}

}  // namespace

Server::Server() { listener_->setRecording(true); }

void Server::onCreate() { udpServerState = ServerState::DISCONNECTED; }

void Server::onStart() { keepFirstInstance(instance, *this); }

// Four things end the call early: no network address, a host the session has found, serverRunning
// already set, and a port that will not bind. The first and the last show a dialog; the middle two
// pass in silence.
void Server::CreateServer() {
    std::string ip = GetServerIP();
    if (ip.empty()) {
        alert("لطفا به یک شبکه وایفا وصل شوید");
        return;
    }
    MyNetworkManager* session = MyNetworkManager::instance.get();
    if ((session && session->serverFound) || serverRunning) return;
    if (!StartServer(serverPort)) {
        // Another host (or another copy of the game) holds the port: this phone does not host.
        alert("Cannot host: UDP port " + std::to_string(serverPort) + " is in use");
        if (session) session->serverAlreadyStarted = false;
        return;
    }
    serverRunning = true;
    // Logs listeningPort() and not serverPort, because with serverPort 0 the real number is known
    // only after the bind.
    engine::Log::info("UDP Server listening on IP " + ip + " and port " + std::to_string(listeningPort()));
    engine::Log::info("-------سرور در حال اجرا شدن -------");
}

// A running listener is closed before the new socket opens. If the bind then fails, the old
// listener stays closed and the state stays DISCONNECTED.
bool Server::StartServer(int port) {
    if (listener_->running()) CloseServer();
    std::string error;
    engine::UdpSocket::Options options;
    options.port = static_cast<uint16_t>(port);
    engine::UdpSocket socket = engine::UdpSocket::open(options, error);
    if (!socket.isOpen()) {
        engine::Log::error("local play host: " + error);
        return false;
    }
    serverSocketPort = port;
    // Published before the thread starts, so the first datagram handled already finds this phone's
    // id and enemies.
    publishView();
    listener_->start(std::move(socket));
    udpServerState = ServerState::CONNECTED;
    return true;
}

// The events are written after the stop because onUpdate skips writeEvents once the listener no
// longer runs; the last ones would otherwise stay unreported.
void Server::CloseServer() {
    udpServerState = ServerState::DISCONNECTED;
    listener_->stop();
    writeEvents();
}

// Gives the network's broadcast address, not the phone's own. CreateServer reads an empty result
// as having no network.
std::string Server::GetServerIP() const { return engine::LanNetwork::broadcastAddress(); }

std::string Server::GetServerStatus() const {
    switch (udpServerState) {
        case ServerState::DISCONNECTED: return "DISCONNECTED";
        case ServerState::CONNECTED: return "CONNECTED";
        case ServerState::ERROR: return "ERROR";
        case ServerState::SENDING_MESSAGE: return "SENDING_MESSAGE";
    }
    return "";
}

std::string Server::generateID() const { return generateUuidHex(); }

void Server::publishView() {
    HostView view;
    if (MyNetworkManager::instance) view.myId = MyNetworkManager::instance->myId;
    if (GameManager::instance) view.enemies = GameManager::instance->ownEnemies();
    // An unchanged view is not published again, so most of the per-frame cost is building and
    // comparing it.
    if (view == published_) return;
    // The copy is kept before the move below, which leaves view unusable for the next comparison.
    published_ = view;
    listener_->host().publish(std::move(view));
}

void Server::onUpdate() {
    if (!listener_->running()) return;
    publishView();
    writeEvents();
}

void Server::onDestroy() {
    // After the session's quit: the host still handles the "disconnect" that reached it.
    CloseServer();
}

void Server::writeEvents() {
    std::vector<HostEvent> events = listener_->takeEvents();
    if (size_t lost = listener_->takeLostEvents())
        engine::Log::warning("local play host: " + std::to_string(lost) + " events not reported, too many at once");
    for (const HostEvent& event : events) {
        // Log events go out even with the trace off; the other kinds need it on.
        if (event.kind == HostEvent::Kind::Log) {
            engine::Log::info(event.text);
            continue;
        }
        if (!engine::Trace::enabled()) continue;
        std::string text = engine::outsideText(event.text);
        switch (event.kind) {
            case HostEvent::Kind::Receive:
                engine::Trace::event("udp-receive", {{"side", "host"}, {"from", event.peer.text()}, {"text", text}});
                break;
            case HostEvent::Kind::Drop:
                engine::Trace::event("udp-drop", {{"side", "host"},
                                                  {"from", event.peer.text()},
                                                  {"reason", event.reason},
                                                  {"text", text}});
                break;
            case HostEvent::Kind::Send:
                engine::Trace::event("udp-send", {{"side", "host"}, {"to", event.peer.text()}, {"text", text}});
                break;
            case HostEvent::Kind::Log:
                break;
        }
    }
}

void Server::describe(nlohmann::json& probe) const {
    probe["serverRunning"] = serverRunning;
    probe["udpServerState"] = GetServerStatus();
    // The reference points at the array stored in probe, so a host without clients reports an
    // empty list, not a missing key.
    auto& players = probe["connectedClients"] = nlohmann::json::array();
    for (const auto& [id, client] : connectedClients())
        players.push_back({{"id", id}, {"health", client.health}, {"endPoint", client.endPoint.text()}});
}

}  // namespace game
