/*
 * Keeps one phone's UDP session going and turns game events into messages. onStart opens the
 * client and subscribes the On... handlers; from then on onUpdate keeps pinging for as long as
 * serverFound is false. That flag also decides what EmitJoinGame does: join the host that
 * answered, or start hosting on this phone. The Emit methods go out through send(), which does
 * nothing without a UDP client, and CloseConnection says goodbye before it closes the socket.
 */
#include "network/my_network_manager.h"

#include "engine/core/utf8.h"
#include "network/button_choose_manager.h"
#include "network/kept_instance.h"
#include "network/server.h"
#include "network/shooter_canvas_manager.h"
#include "network/wire_format.h"

#include <nlohmann/json.hpp>

#include <random>

namespace game {
namespace {

constexpr const char* kNoWifi = "Please Connect to Wifi Hotspot";
constexpr int kDisconnectRepeats = 4;

ShooterCanvasManager* canvas() { return ShooterCanvasManager::instance.get(); }

// Both ends of the range can be drawn. Each attempt draws afresh, so a retry after a taken port
// will usually try another one.
int randomClientPort() {
    std::random_device device;
    std::uniform_int_distribution<int> port(engine::kFirstLanClientPort, engine::kLastLanClientPort);
    return port(device);
}

}  // namespace

MyNetworkManager::MyNetworkManager() { defineHandler("EmitJoinGame", [this] { EmitJoinGame(); }); }

void MyNetworkManager::onStart() {
    // A second manager stops here, before it can open a socket of its own or subscribe handlers.
    if (!keepFirstInstance(instance, *this)) return;
    udpClient = gameObject().getComponent<UdpClientComponent>();
    nameLabels.clear();
    ConnectToUDPServer();
}

void MyNetworkManager::ConnectToUDPServer() {
    if (!udpClient) return;
    UdpClient& client = udpClient->client;
    std::string address = client.broadcastAddress();
    if (address.empty()) return;  // no network: the client stays closed

    std::string error;
    bool connected = false;
    // A fixed port gets a single attempt, since repeating it would ask for the same port again.
    // The test is whether clientPort is set, not its value, so 0 counts as fixed too. `error` ends
    // up with the text of the last attempt.
    for (int attempt = 0; attempt < (clientPort ? 1 : kClientPortAttempts) && !connected; ++attempt) {
        int port = clientPort ? *clientPort : randomClientPort();
        connected = client.connect(address, static_cast<uint16_t>(serverPort), static_cast<uint16_t>(port), error);
    }
    if (!connected) {
        engine::Log::error("local play: " + error);
        if (canvas()) canvas()->ShowAlertDialog("Cannot open a UDP port for local play");
        return;
    }

    if (subscribed_) return;
    // Set only once a connect has succeeded, so a call that returned early above leaves the
    // subscribing to the next one.
    subscribed_ = true;
    using Handler = std::string (MyNetworkManager::*)(const Fields&);
    const std::pair<const char*, Handler> handlers[] = {
        {"PONG", &MyNetworkManager::OnPrintPongMsg},
        {"JOIN_SUCCESS", &MyNetworkManager::OnJoinSuccess},
        {"SPAWN_PLAYER", &MyNetworkManager::OnSpawnPlayer},
        {"SPAWN_NETWORK_ENEMY", &MyNetworkManager::OnSpawnNetworkEnemy},
        {"UPDATE_ENEMY_POS_AND_ROT", &MyNetworkManager::OnUpdateEnemyPosAndRot},
        {"UPDATE_ENEMY_ANIMATION", &MyNetworkManager::OnUpdateEnemyAnimation},
        {"UPDATE_DELETE_NETWORK_ENEMY", &MyNetworkManager::OnUpdateDeleteNetworkEnemy},
        {"UPDATE_ENEMY_DAMAGE", &MyNetworkManager::OnUpdateEnemyDamage},
        {"UPDATE_NETWORK_ENEMY_DAMAGE", &MyNetworkManager::OnUpdateNetworkEnemyDamage},
        {"UPDATE_POS_AND_ROT", &MyNetworkManager::OnUpdatePosAndRot},
        {"UPDATE_JUMP", &MyNetworkManager::OnUpdateJump},
        {"UPDATE_PLAYER_DAMAGE", &MyNetworkManager::OnUpdatePlayerDamage},
        {"GAME_OVER", &MyNetworkManager::OnGameOver},
        {"UPDATE_PLAYER_ANIMATOR", &MyNetworkManager::OnUpdatePlayerAnimator},
        {"USER_DISCONNECTED", &MyNetworkManager::OnUserDisconnected},
    };
    // The client lives on this object: it never calls the handlers of a session that is gone.
    for (const auto& [name, handler] : handlers)
        client.subscribe(name, [this, handler](const UdpEvent& event) { return (this->*handler)(event.fields); });
}

void MyNetworkManager::onUpdate() {
    bool noNetwork = udpClient && udpClient->client.noNetwork();
    if (noNetwork) {
        // Losing the network also forgets the host, so the branch below starts searching again in
        // this same frame.
        clearServerFound();
        if (canvas()) canvas()->ShowLoadingImg();
    }
    if (!serverFound) {
        // Without a network the line asks for one (with a trailing blank), whatever it said before.
        if (canvas()) engine::setText(canvas()->txtSearchServerStatus, noNetwork ? std::string(kNoWifi) + " " : "");
        // Started on every frame without a host; waitingSearch makes the extra routines end at
        // once.
        startRoutine(SearchForHost());
    }
}

engine::Routine MyNetworkManager::SearchForHost() {
    if (waitingSearch) co_return;
    // Set before the first wait, so routines started during the next second see it and return. The
    // result is one PING a second, however high the frame rate.
    waitingSearch = true;
    EmitPing();
    co_await engine::waitSeconds(1.0f);
    waitingSearch = false;
}

void MyNetworkManager::clearServerFound() {
    serverFound = false;
    if (udpClient) udpClient->client.forgetHost();
}

void MyNetworkManager::send(std::string_view name, std::string_view payload) {
    if (udpClient) udpClient->client.send(name, payload);
}

std::string MyNetworkManager::playerName() const {
    std::string name = canvas() && canvas()->inputLogin ? canvas()->inputLogin->text() : "";
    // A ":" would split the name into two fields and shift every later one.
    for (char& c : name)
        if (c == fieldSeparator) c = '-';
    // The replacement swaps one byte for another, so it does not change the length being cut, and
    // ":" cannot be part of a multi-byte UTF-8 character. "Ana:1" travels as "Ana-1".
    return engine::utf8::cutToBytes(name, kMaxNameBytes);
}

void MyNetworkManager::EmitPing() { send("PING", "ping!!!!"); }

void MyNetworkManager::EmitJoinGame() {
    int avatar = ButtonChooseManager::instance ? ButtonChooseManager::instance->currentAvatar : 0;
    // Shared by the rejoin and the first join. The view is published before the message leaves
    // because the host handles datagrams on its own thread and could otherwise read a view without
    // this id.
    auto sendJoin = [&] {
        if (Server::instance) Server::instance->publishView();  // the host knows its own player's id first
        send("JOIN_GAME", joinMessage(myId, {playerName(), std::to_string(avatar)}));
    };
    // After a match the same id joins again, but only a host that still answers.
    if (isGameOver && serverFound) return sendJoin();
    if (udpClient && udpClient->client.noNetwork()) {
        if (canvas()) canvas()->ShowAlertDialog(kNoWifi);
        return;
    }
    if (serverFound) {
        // Generated once and then kept, so pressing join again sends the same id rather than
        // registering a second player.
        if (myId.empty()) myId = generateID();
        return sendJoin();
    }
    // No host answered: this phone hosts, and joins when its own host's PONG arrives.
    serverAlreadyStarted = true;
    if (Server::instance) {
        Server::instance->CreateServer();
    } else if (canvas()) {
        engine::setText(canvas()->txtLog, "this phone cannot host: no server in the scene");
    }
}

void MyNetworkManager::EmitPosAndRot(const std::string& text) { send("POS_AND_ROT", text); }

void MyNetworkManager::EmitAnimation(const std::string& animation) {
    auto* hero = myPlayer ? myPlayer->getComponent<PlayerManager>() : nullptr;
    // The host relays ANIMATION and JUMP only from the end point that joined with the id in field
    // 1, so the id must be the local hero's own. Before that hero exists nothing is sent.
    if (hero) send("ANIMATION", joinMessage(hero->id, {animation}));
}

void MyNetworkManager::EmitJump() {
    auto* hero = myPlayer ? myPlayer->getComponent<PlayerManager>() : nullptr;
    if (hero) send("JUMP", hero->id);
}

// Here the id is the caller's choice and need not be this phone's own: for DAMAGE the host only
// asks that the sender has joined.
void MyNetworkManager::EmitPlayerDamage(const std::string& playerId) { send("DAMAGE", playerId); }

void MyNetworkManager::EmitEnemyPosAndRot(const std::string& text) {
    engine::Log::info("emit enemy pos and rot");
    send("ENEMY_POS_AND_ROT", text);
}

void MyNetworkManager::EmitEnemyAnimation(const std::string& enemyId, const std::string& animation) {
    send("ENEMY_ANIMATION", joinMessage(enemyId, {animation}));
}

void MyNetworkManager::EmitEnemyDamage(const std::string& enemyId, int currentEnergy) {
    // Carries the energy that is left, not the loss: after one blow of 10 from 100 the second
    // field is 90. NETWORK_ENEMY_DAMAGE below carries the id alone.
    send("ENEMY_DAMAGE", joinMessage(enemyId, {std::to_string(currentEnergy)}));
}

void MyNetworkManager::EmitDeletNetworkEnemy(const std::string& enemyId) { send("DELETE_NETWORK_ENEMY", enemyId); }

void MyNetworkManager::EmitPlayerNetworkEnemyDamage(const std::string& enemyId) {
    send("NETWORK_ENEMY_DAMAGE", enemyId);
}

void MyNetworkManager::CloseConnection() {
    // Without a local hero there is no player to sign off, so the client just closes.
    if (myPlayer) {
        bool hosting = Server::instance && Server::instance->serverRunning;
        std::string payload = joinMessage(local_player_id, {hosting ? "true" : "false"});
        // UDP may lose a datagram and nothing here waits for an answer, so the message is
        // repeated. It has to go out before close(). Its second field tells whether this phone was
        // the host.
        for (int i = 0; i < kDisconnectRepeats; ++i) send("disconnect", payload);
    }
    if (udpClient) udpClient->client.close();
}

void MyNetworkManager::onApplicationQuit() {
    engine::Log::info("Application ending after " + formatFloat(static_cast<float>(engine::Time::time())) +
                      " seconds");
    CloseConnection();
}

std::string MyNetworkManager::generateID() const { return generatePlayerId(); }

std::string MyNetworkManager::GetPlayerType() const {
    switch (playerType) {
        case PlayerType::NONE: return "none";
        case PlayerType::GIRL: return "girl";
        case PlayerType::BOY: return "boy";
    }
    return "";
}

void MyNetworkManager::SetPlayerType(const std::string& type) {
    // Text that matches none of the three, "Boy" for instance, leaves the type as it was.
    if (type == "none") playerType = PlayerType::NONE;
    if (type == "boy") playerType = PlayerType::BOY;
    if (type == "girl") playerType = PlayerType::GIRL;
}

std::optional<engine::Vec3> MyNetworkManager::ParseVector3(const std::string& text) { return parsePosition(text); }

std::optional<Quaternion> MyNetworkManager::ParseVector4(const std::string& text) { return parseRotation(text); }

void MyNetworkManager::describe(nlohmann::json& probe) const {
    probe["myId"] = myId;
    probe["serverFound"] = serverFound;
    probe["serverAlreadyStarted"] = serverAlreadyStarted;
    probe["isGameOver"] = isGameOver;
    probe["myPlayer"] = myPlayer ? myPlayer->name() : "";
    // A reference into the probe, so the entries pushed below land in it directly.
    auto& heroes = probe["networkPlayers"] = nlohmann::json::array();
    for (const auto& [id, hero] : networkPlayers) {
        // Handles of destroyed heroes can remain in the map; they are left out here, just as the
        // label count below takes only live labels.
        if (!hero) continue;
        engine::Vec3 p = hero->transform().position();
        heroes.push_back({{"id", id},
                          {"isLocalPlayer", hero->isLocalPlayer},
                          {"position", {p.x, p.y, p.z}},
                          {"turned", hero->transform().turned()},
                          {"rotation", hero->transform().localRotation()}});
    }
    int labels = 0;
    for (const auto& label : nameLabels) labels += label ? 1 : 0;
    probe["nameLabels"] = labels;
}

}  // namespace game
