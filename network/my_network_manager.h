#pragma once
// The network session of one phone: it opens the UDP client, searches for a host (a PING a
// second until a PONG), joins it or has its own phone host first, makes the local and the
// remote hero, turns what the host relays into actions on the heroes, the enemy proxies and the
// match screens, sends what the heroes and enemies report, and ends a match with a win or a
// loss. Its handlers run on the game thread when the UDP client delivers.

#include "actors/hero/camera_lerp_follow.h"
#include "engine/core/engine.h"
#include "engine/platform/lan_network.h"
#include "network/player_manager.h"
#include "network/udp_client_component.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class MyNetworkManager : public engine::Component {
public:
    enum class PlayerType { NONE = 0, GIRL = 1, BOY = 2 };
    static constexpr char fieldSeparator = ':';
    static constexpr int kClientPortAttempts = 8;  // random ports tried before giving up

    static inline engine::Handle<MyNetworkManager> instance;

    engine::Handle<UdpClientComponent> udpClient;
    int serverPort = engine::LanNetwork::port();
    // The client's own port: a random one from the client range unless this is set (0: any
    // free port, for tests).
    std::optional<int> clientPort = engine::LanNetwork::clientPort();
    std::string myId;
    std::string local_player_id;
    bool serverFound = false;
    bool serverAlreadyStarted = false;
    bool waitingSearch = false;
    bool isGameOver = false;
    engine::Handle<engine::GameObject> myPlayer;
    std::map<std::string, engine::Handle<PlayerManager>> networkPlayers;
    std::vector<engine::Handle<engine::GameObject>> nameLabels;
    std::vector<engine::Prefab> localPlayersPrefabs;    // by avatar
    std::vector<engine::Prefab> networkPlayerPrefabs;  // by avatar
    engine::Prefab txtPlayerNamePref;
    // Writes a player's name into a copy of txtPlayerNamePref (the scene's name tag shapes it);
    // without one the label's text renderer shows the name as it came.
    std::function<void(engine::GameObject& label, const std::string& name)> showName;
    std::vector<engine::Handle<engine::GameObject>> spawnPoints;
    engine::Handle<CameraLerpFollow> camera2DFollow;
    engine::Handle<engine::GameObject> enemy;  // switched on with the remote hero

    MyNetworkManager();

    void ConnectToUDPServer();

    void EmitPing();
    void EmitJoinGame();
    void EmitPosAndRot(const std::string& text);
    void EmitAnimation(const std::string& animation);
    void EmitJump();
    void EmitPlayerDamage(const std::string& playerId);
    void EmitEnemyPosAndRot(const std::string& text);
    void EmitEnemyAnimation(const std::string& enemyId, const std::string& animation);
    void EmitEnemyDamage(const std::string& enemyId, int currentEnergy);
    void EmitDeletNetworkEnemy(const std::string& enemyId);
    void EmitPlayerNetworkEnemyDamage(const std::string& enemyId);
    void CloseConnection();

    std::string generateID() const;
    std::string GetPlayerType() const;
    void SetPlayerType(const std::string& type);
    static std::optional<engine::Vec3> ParseVector3(const std::string& text);
    static std::optional<Quaternion> ParseVector4(const std::string& text);

    void onStart() override;
    void onUpdate() override;
    void onApplicationQuit() override;
    void describe(nlohmann::json& probe) const override;

    // The handlers, by message; each returns why a message that passed the wire checks still
    // does not fit this scene (it is then dropped), or "".
    using Fields = std::vector<std::string>;
    std::string OnPrintPongMsg(const Fields& f);
    std::string OnJoinSuccess(const Fields& f);
    std::string OnSpawnPlayer(const Fields& f);
    std::string OnSpawnNetworkEnemy(const Fields& f);
    std::string OnUpdatePosAndRot(const Fields& f);
    std::string OnUpdatePlayerAnimator(const Fields& f);
    std::string OnUpdateJump(const Fields& f);
    std::string OnUpdatePlayerDamage(const Fields& f);
    std::string OnGameOver(const Fields& f);
    std::string OnUserDisconnected(const Fields& f);
    std::string OnUpdateEnemyPosAndRot(const Fields& f);
    std::string OnUpdateEnemyAnimation(const Fields& f);
    std::string OnUpdateDeleteNetworkEnemy(const Fields& f);
    std::string OnUpdateEnemyDamage(const Fields& f);
    std::string OnUpdateNetworkEnemyDamage(const Fields& f);

private:
    engine::Routine SearchForHost();
    void send(std::string_view name, std::string_view payload);
    // The name typed in the lobby as it may travel: each ":" sent as "-", cut to 64 bytes.
    std::string playerName() const;
    // Clears serverFound and the host the UDP client listens to.
    void clearServerFound();
    // A hero copied from a template; "" or why not.
    std::string checkHero(const std::vector<engine::Prefab>& templates, const Fields& f) const;
    PlayerManager* makeHero(const engine::Prefab& hero, const Fields& f, bool local);
    void addNameLabel(const std::string& name, engine::GameObject& hero);
    void destroyNameLabels();
    void EndMatchWon();
    void EndMatchLost();
    void endMatch(const std::string& alert);
    PlayerManager* liveHero(const std::string& id) const;

    PlayerType playerType = PlayerType::NONE;
    bool subscribed_ = false;  // a second connect keeps the handlers it has
};

}  // namespace game
