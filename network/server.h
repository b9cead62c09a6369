#pragma once
// The host of a local network match. Every phone has one; only the phone whose player asks to
// join while no host answers starts it. StartServer binds the port on the game thread and hands
// the socket to the listening thread (host_listener.h), which alone runs the handlers; once a
// frame the game thread publishes what the handlers read of it (its own player's id and
// enemies) and writes what the thread reported to the log and the trace.
//
// Trace: {"ev":"udp-send","side":"host","to","text"}, {"ev":"udp-receive","side":"host",
// "from","text"}, {"ev":"udp-drop","side":"host","from","reason","text"}.

#include "engine/core/engine.h"
#include "engine/platform/lan_network.h"
#include "network/host_listener.h"
#include "services/update_order.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class Server : public engine::Component {
public:
    enum class ServerState { DISCONNECTED = 0, CONNECTED = 1, ERROR = 2, SENDING_MESSAGE = 3 };

    static inline engine::Handle<Server> instance;

    int serverPort = engine::LanNetwork::port();  // 0 binds a free port (tests)
    int serverSocketPort = 0;
    ServerState udpServerState = ServerState::DISCONNECTED;
    bool serverRunning = false;  // set once the host listens; never cleared

    Server();

    // Starts hosting, once, unless another host already answered.
    void CreateServer();
    // Binds `port` and starts the listening thread; false when the port will not bind.
    bool StartServer(int port);
    void CloseServer();
    std::string GetServerIP() const;
    std::string GetServerStatus() const;
    std::string generateID() const;

    int onlinePlayers() const { return listener_->host().onlinePlayers(); }
    std::map<std::string, ConnectedClient> connectedClients() const { return listener_->host().connectedClients(); }
    // The port the host listens on (the bound one when serverPort is 0); 0 while not listening.
    uint16_t listeningPort() const { return listener_->running() ? listener_->port() : 0; }
    // Hands the handlers this phone's player id and enemies as they are now.
    void publishView();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void describe(nlohmann::json& probe) const override;
    int defaultUpdateOrder() const override { return update_order::kLanHost; }

private:
    void writeEvents();

    std::unique_ptr<HostListener> listener_ = std::make_unique<HostListener>();
    HostView published_;
};

}  // namespace game
