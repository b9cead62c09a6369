#pragma once
// The host's handlers for local network play, without a socket: a datagram and its sender go
// in, the datagrams to send come out. It keeps the registered players and relays every message
// as the wire format says. One thread at a time calls handle() (the host's listening thread);
// publish() and the snapshots may be called from any thread.
//
// Who may send what: PING and JOIN_GAME anyone; POS_AND_ROT, ANIMATION and JUMP only the end
// point that joined with field 1's id; DAMAGE, the enemy messages and "disconnect" only a
// joined end point. Bytes are relayed as they came, so UTF-8 names arrive whole.

#include "engine/platform/ipv4.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ConnectedClient {
    std::string id;
    std::string name;    // as received
    std::string avatar;  // as received
    std::string animation;  // the last one relayed
    int health = 100;
    engine::Ipv4Endpoint endPoint;  // where its JOIN_GAME came from; all its datagrams go there
    bool operator==(const ConnectedClient&) const = default;
};

// An enemy of the host phone's own, as a joiner learns of it.
struct HostEnemy {
    std::string id;
    std::string name;
    int avatar = 0;
    bool operator==(const HostEnemy&) const = default;
};

// What the host phone's game thread owns and the handlers read: its own player's id and enemies.
struct HostView {
    std::string myId;
    std::vector<HostEnemy> enemies;
    bool operator==(const HostView&) const = default;
};

// One text for every recipient: a relay builds its bytes once.
struct HostSend {
    std::string bytes;
    std::vector<engine::Ipv4Endpoint> to;
};

struct HostOutcome {
    std::vector<HostSend> sends;
    std::vector<std::string> logLines;
    std::string dropReason;  // "" when the datagram was handled

    void clear() {
        sends.clear();
        logLines.clear();
        dropReason.clear();
    }
};

class LanHost {
public:
    static constexpr int kStartingHealth = 100;
    static constexpr size_t kMaxPlayers = 8;

    LanHost();

    // Fills `out` (cleared first) with what the datagram causes.
    void handle(std::string_view bytes, const engine::Ipv4Endpoint& from, HostOutcome& out);

    void publish(HostView view);
    std::map<std::string, ConnectedClient> connectedClients() const;
    int onlinePlayers() const;

private:
    using Fields = std::vector<std::string_view>;

    void join(const Fields& f, const engine::Ipv4Endpoint& from, const HostView& view, HostOutcome& out);
    void damage(ConnectedClient& client, HostOutcome& out);
    void disconnect(const Fields& f, HostOutcome& out);
    // Recipients: every joined player, or every one whose id differs from `except`.
    std::vector<engine::Ipv4Endpoint> everyone() const;
    std::vector<engine::Ipv4Endpoint> allBut(std::string_view except) const;
    const ConnectedClient* clientAt(const engine::Ipv4Endpoint& endPoint) const;

    mutable std::mutex clientsLock_;  // the snapshots read the table from other threads
    std::map<std::string, ConnectedClient, std::less<>> connectedClients_;
    int onlinePlayers_ = 0;

    mutable std::mutex viewLock_;
    std::shared_ptr<const HostView> view_;
};

}  // namespace game
