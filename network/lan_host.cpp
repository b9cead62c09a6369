/*
 * Turns one datagram into an outcome: either a drop reason, or log lines and texts with their
 * recipients, which the caller sends. handle checks the bytes, takes the current view of the host
 * phone, then does the message's work under the client lock. Joining fills the client table, which
 * decides who may report and who is told. A game over or a disconnect empties it, so everybody has
 * to join again.
 */
#include "network/lan_host.h"

#include "engine/core/outside_text.h"
#include "network/wire_format.h"

namespace game {
namespace {

// The messages that arrive as the host's handlers know them.
enum class HostMessage {
    Ping,
    JoinGame,
    PosAndRot,
    Animation,
    Jump,
    Damage,
    EnemyPosAndRot,
    EnemyAnimation,
    EnemyDamage,
    NetworkEnemyDamage,
    DeleteNetworkEnemy,
    Disconnect,
};

HostMessage messageOf(std::string_view name) {
    static const std::map<std::string_view, HostMessage> kByName = {
        {"PING", HostMessage::Ping},
        {"JOIN_GAME", HostMessage::JoinGame},
        {"POS_AND_ROT", HostMessage::PosAndRot},
        {"ANIMATION", HostMessage::Animation},
        {"JUMP", HostMessage::Jump},
        {"DAMAGE", HostMessage::Damage},
        {"ENEMY_POS_AND_ROT", HostMessage::EnemyPosAndRot},
        {"ENEMY_ANIMATION", HostMessage::EnemyAnimation},
        {"ENEMY_DAMAGE", HostMessage::EnemyDamage},
        {"NETWORK_ENEMY_DAMAGE", HostMessage::NetworkEnemyDamage},
        {"DELETE_NETWORK_ENEMY", HostMessage::DeleteNetworkEnemy},
        {"disconnect", HostMessage::Disconnect},
    };
    // at throws on a name missing from the map, so a new message to the host needs a row here as
    // well as in the wire table.
    return kByName.at(name);  // the name was checked against the same table
}

void sendTo(HostOutcome& out, std::string bytes, std::vector<engine::Ipv4Endpoint> to) {
    // With nobody to tell, no send is recorded; a lone player's position report, for example,
    // yields an empty outcome.
    if (!to.empty()) out.sends.push_back({std::move(bytes), std::move(to)});
}

}  // namespace

// Starts with a default view, so handle can read it before the first publish.
LanHost::LanHost() : view_(std::make_shared<const HostView>()) {}

void LanHost::publish(HostView view) {
    // Built outside the lock, which then covers only the pointer swap. A handle call already under
    // way keeps the old view alive through its own pointer.
    auto shared = std::make_shared<const HostView>(std::move(view));
    std::lock_guard lock(viewLock_);
    view_ = std::move(shared);
}

std::map<std::string, ConnectedClient> LanHost::connectedClients() const {
    std::lock_guard lock(clientsLock_);
    // A copy, so the caller can walk it while the listening thread goes on changing the table.
    return {connectedClients_.begin(), connectedClients_.end()};
}

int LanHost::onlinePlayers() const {
    std::lock_guard lock(clientsLock_);
    return onlinePlayers_;
}

// Takes no lock: this method, allBut and clientAt count on handle holding clientsLock_.
std::vector<engine::Ipv4Endpoint> LanHost::everyone() const {
    std::vector<engine::Ipv4Endpoint> to;
    for (const auto& [id, client] : connectedClients_) to.push_back(client.endPoint);
    return to;
}

std::vector<engine::Ipv4Endpoint> LanHost::allBut(std::string_view except) const {
    std::vector<engine::Ipv4Endpoint> to;
    for (const auto& [id, client] : connectedClients_)
        if (id != except) to.push_back(client.endPoint);
    return to;
}

const ConnectedClient* LanHost::clientAt(const engine::Ipv4Endpoint& endPoint) const {
    for (const auto& [id, client] : connectedClients_)
        if (client.endPoint == endPoint) return &client;
    return nullptr;
}

void LanHost::handle(std::string_view bytes, const engine::Ipv4Endpoint& from, HostOutcome& out) {
    // The listener passes the same outcome each time; without this the previous datagram's sends
    // would go out again.
    out.clear();
    CheckedMessage message = checkDatagram(WireDirection::ToHost, bytes);
    if (!message.ok()) {
        out.dropReason = message.dropReason;
        return;
    }
    const Fields& f = message.fields;
    std::shared_ptr<const HostView> view;
    {
        // Held just long enough to copy the pointer and released before the client lock is taken,
        // so the two are not nested here.
        std::lock_guard lock(viewLock_);
        view = view_;
    }
    std::lock_guard lock(clientsLock_);

    HostMessage kind = messageOf(f[0]);
    // Ping and join are handled ahead of the membership checks, since a sender that has not joined
    // yet needs them.
    if (kind == HostMessage::Ping) {
        out.logLines.push_back("receive ping");
        sendTo(out, joinMessage("PONG", {"pong!!!!"}), {from});
        return;
    }
    if (kind == HostMessage::JoinGame) {
        join(f, from, *view, out);
        return;
    }

    // A player's own reports come only from the end point it joined from.
    if (kind == HostMessage::PosAndRot || kind == HostMessage::Animation || kind == HostMessage::Jump) {
        auto it = connectedClients_.find(f[1]);
        if (it == connectedClients_.end()) {
            out.dropReason = "no player has joined with this id";
            return;
        }
        ConnectedClient& client = it->second;
        if (!(client.endPoint == from)) {
            out.dropReason = "not from the end point this player joined from";
            return;
        }
        if (kind == HostMessage::PosAndRot) {
            sendTo(out, joinMessage("UPDATE_POS_AND_ROT", {client.id, f[2], f[3]}), allBut(client.id));
        } else if (kind == HostMessage::Animation) {
            client.animation = std::string(f[2]);
            sendTo(out, joinMessage("UPDATE_PLAYER_ANIMATOR", {client.id, client.animation}), allBut(client.id));
        } else {
            sendTo(out, joinMessage("UPDATE_JUMP", {client.id}), allBut(client.id));
        }
        return;
    }

    // Everything else only from a player who has joined.
    if (!clientAt(from)) {
        out.dropReason = "not from a player who has joined";
        return;
    }
    // If no client has this id, allBut leaves nobody out.
    const std::string& hostPlayer = view->myId;
    switch (kind) {
        // The id names the player who is hit, who need not be the sender.
        case HostMessage::Damage: {
            auto it = connectedClients_.find(f[1]);
            if (it == connectedClients_.end()) {
                out.dropReason = "no player has joined with this id";
                return;
            }
            damage(it->second, out);
            return;
        }
        case HostMessage::EnemyPosAndRot:
            sendTo(out, joinMessage("UPDATE_ENEMY_POS_AND_ROT", {f[1], f[2], f[3]}), allBut(hostPlayer));
            return;
        case HostMessage::EnemyAnimation:
            sendTo(out, joinMessage("UPDATE_ENEMY_ANIMATION", {f[1], f[2]}), allBut(hostPlayer));
            return;
        case HostMessage::EnemyDamage:
            sendTo(out, joinMessage("UPDATE_ENEMY_DAMAGE", {f[1], f[2]}), allBut(hostPlayer));
            return;
        // Runs the other way from the enemy messages above: only the host's player is told, and if
        // it has not joined, the message ends here without a drop reason.
        case HostMessage::NetworkEnemyDamage: {
            auto it = connectedClients_.find(hostPlayer);
            if (it != connectedClients_.end())
                sendTo(out, joinMessage("UPDATE_NETWORK_ENEMY_DAMAGE", {f[1]}), {it->second.endPoint});
            return;
        }
        case HostMessage::DeleteNetworkEnemy: {
            auto to = allBut(hostPlayer);
            // One line for each recipient, counted before the list is moved into the send.
            for (size_t i = 0; i < to.size(); ++i) out.logLines.push_back("send delete network enemy");
            sendTo(out, joinMessage("UPDATE_DELETE_NETWORK_ENEMY", {f[1]}), std::move(to));
            return;
        }
        case HostMessage::Disconnect:
            disconnect(f, out);
            return;
        // Pings, joins and a player's own reports have already returned above.
        default:
            return;
    }
}

void LanHost::join(const Fields& f, const engine::Ipv4Endpoint& from, const HostView& view, HostOutcome& out) {
    std::string id(f[1]);
    // Refusing a known id keeps its entry, with the health and the end point of the first join.
    if (connectedClients_.count(id)) {
        out.dropReason = "this player has already joined";
        return;
    }
    if (connectedClients_.size() >= kMaxPlayers) {
        out.dropReason = "the match is full";
        return;
    }
    ConnectedClient joiner{id, std::string(f[2]), std::string(f[3]), "", kStartingHealth, from};
    // The id arrived from the network, so it goes through outsideText before it enters the log.
    out.logLines.push_back("[INFO] player " + engine::outsideText(id) + ": logged!");
    connectedClients_[id] = joiner;
    onlinePlayers_ = static_cast<int>(connectedClients_.size());
    out.logLines.push_back("[INFO] Total players: " + std::to_string(onlinePlayers_));

    // The joiner is already counted: the first to join sees 1 and gets "0", the second sees 2 and
    // gets "1".
    std::string_view spawnPoint = onlinePlayers_ == 1 ? "0" : "1";
    sendTo(out, joinMessage("JOIN_SUCCESS", {joiner.id, joiner.name, joiner.avatar, spawnPoint}), {from});
    out.logLines.push_back("[INFO]sended to first connected player : JOIN_SUCCESS");
    // With a third player in the table, the joiner gets JOIN_SUCCESS and nothing is spawned on
    // either side.
    if (onlinePlayers_ > 2) return;

    // When B joins A, B is sent A at "0", then A is sent B at "1", the same points their
    // JOIN_SUCCESS messages gave.
    for (const auto& [otherId, other] : connectedClients_)
        if (otherId != id) sendTo(out, joinMessage("SPAWN_PLAYER", {other.id, other.name, other.avatar, "0"}), {from});
    sendTo(out, joinMessage("SPAWN_PLAYER", {joiner.id, joiner.name, joiner.avatar, "1"}), allBut(id));
    // The host phone's own player owns these enemies: it gets no proxies of them.
    if (id == view.myId) return;
    for (const HostEnemy& enemy : view.enemies)
        sendTo(out, joinMessage("SPAWN_NETWORK_ENEMY", {enemy.id, enemy.name, std::to_string(enemy.avatar)}), {from});
}

void LanHost::damage(ConnectedClient& client, HostOutcome& out) {
    // Health 2 drops to 1 and is reported; at health 1 the next hit gives 0, so GAME_OVER goes out
    // in place of a damage update.
    if (client.health - 1 <= 0) {
        // The id and the recipients are copied into the outcome first, because clearing the table
        // destroys both.
        sendTo(out, joinMessage("GAME_OVER", {client.id}), everyone());
        connectedClients_.clear();  // `client` is gone from here on
        return;
    }
    client.health -= 1;
    sendTo(out, joinMessage("UPDATE_PLAYER_DAMAGE", {client.id, std::to_string(client.health)}), everyone());
}

void LanHost::disconnect(const Fields& f, HostOutcome& out) {
    // Gathered before the table is cleared, and the leaver is among them. One departure ends the
    // match for all who joined.
    auto to = everyone();
    for (size_t i = 0; i < to.size(); ++i) out.logLines.push_back("send disconnect");
    sendTo(out, joinMessage("USER_DISCONNECTED", {f[1], f[2]}), std::move(to));
    connectedClients_.clear();
}

}  // namespace game
