#pragma once
// A network match scene for the session tests, run headless: the "NetworkManager" object (UDP
// client, session manager, server), the enemy bookkeeping, the screens, the avatar chooser,
// two spawn points, test hero and proxy templates, a pool with one "Thin", and a test socket
// that plays the host on a port of its own.

#include "engine/platform/udp_socket.h"
#include "engine/runner/runner.h"
#include "network/game_manager.h"
#include "network/my_network_manager.h"
#include "network/server.h"
#include "network/shooter_canvas_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace nettest {

class SessionArena : public ::testing::Test {
protected:
    // Set by a derived fixture before SetUp: the machine has no LAN address...
    bool offline = false;
    // ...or the scene's own server hosts, on a port of this test's own, in place of the test socket.
    bool realHost = false;

    void SetUp() override;
    void TearDown() override;

    // Runs frames; `frames` of game time at 1/60 s each.
    void frames(int count);
    // Quits the run: the session's goodbyes go out and the scene ends.
    void quit();

    game::MyNetworkManager& session() const { return *game::MyNetworkManager::instance; }
    game::ShooterCanvasManager& canvas() const { return *game::ShooterCanvasManager::instance; }
    game::GameManager& games() const { return *game::GameManager::instance; }
    game::UdpClient& client() const { return session().udpClient->client; }
    engine::Ipv4Endpoint clientEndpoint() const;

    // The test host sends `bytes` to the session, which handles it in the next frame.
    void hostSends(const std::string& bytes);
    // The same as if it came from `from` (another address or port), without a socket.
    void arrives(const engine::Ipv4Endpoint& from, const std::string& bytes);
    // The test host answers a PING: the session knows its host from now on. The PINGs that
    // came before are taken.
    void findHost();
    // A match with the local hero (id "idA") and the remote hero ("idB").
    void startMatch();
    // Every datagram that reached the test host since the last call, waiting (a bounded time)
    // until at least `expected` have come.
    std::vector<std::string> hostReceived(size_t expected = 0);
    // The session, its screens and its enemy tables as a peer would notice them.
    nlohmann::json probe() const;
    std::vector<std::string> dropReasons() const;

    engine::UdpSocket host;  // not bound when the real host plays
    uint16_t hostPort = 0;
    std::unique_ptr<engine::HeadlessRun> run;
};

}  // namespace nettest
