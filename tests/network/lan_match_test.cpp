// One process, one network: this scene's session hosts (its own server), a second UDP client
// plays the other phone. They find each other, join, exchange their heroes and a position, and
// the other phone hears the host quit.

#include "engine/platform/lan_network.h"
#include "tests/network/session_arena.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

class LanMatch : public nettest::SessionArena {
protected:
    LanMatch() { realHost = true; }

    void SetUp() override {
        SessionArena::SetUp();
        std::string error;
        ASSERT_TRUE(other.connect(engine::LanNetwork::broadcastAddress(), hostPort, 0, error)) << error;
        for (const char* name : {"PONG", "JOIN_SUCCESS", "SPAWN_PLAYER", "UPDATE_POS_AND_ROT", "USER_DISCONNECTED"})
            other.subscribe(name, [this](const game::UdpEvent& e) {
                std::string text = e.fields[0];
                for (size_t i = 1; i < e.fields.size(); ++i) text += ":" + e.fields[i];
                heard.push_back(text);
                return std::string();
            });
    }
    void TearDown() override {
        SessionArena::TearDown();
        other.close();
    }

    // Runs frames (and the other phone's deliveries) until `done`, for at most 10 s of real time.
    void until(const std::function<bool()>& done, bool runFrames = true) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "it never happened";
            if (runFrames) frames(1);
            other.deliver();
        }
    }
    bool otherHeard(const std::string& text) const {
        return std::find(heard.begin(), heard.end(), text) != heard.end();
    }
    static bool traced(const std::string& ev, const std::string& side, const std::string& text) {
        for (const auto& e : support::tracedEvents(ev))
            if (e["side"] == side && e["text"] == text) return true;
        return false;
    }

    testsupport::LogCapture log;
    game::UdpClient other;
    std::vector<std::string> heard;
};

TEST_F(LanMatch, TheFirstToJoinHostsTheOtherJoinsAndBothSeeEachOther) {
    canvas().inputLogin->setText("Ali");
    session().EmitJoinGame();  // nobody answered yet: this phone hosts
    ASSERT_TRUE(game::Server::instance->serverRunning);
    until([&] { return bool(session().myPlayer); });
    const std::string id = session().myId;
    until([&] { return traced("udp-receive", "host", "JOIN_GAME:" + id + ":Ali:0"); });
    EXPECT_TRUE(traced("udp-receive", "client", "JOIN_SUCCESS:" + id + ":Ali:0:0"));

    other.send("PING", "ping!!!!");
    until([&] { return otherHeard("PONG:pong!!!!"); });
    other.send("JOIN_GAME", "idB:Sara:1");
    until([&] { return otherHeard("SPAWN_PLAYER:" + id + ":Ali:0:0") && session().networkPlayers.count("idB"); });
    EXPECT_TRUE(otherHeard("JOIN_SUCCESS:idB:Sara:1:1"));
    EXPECT_EQ(session().networkPlayers.at("idB")->transform().position(), (engine::Vec3{3, 0.5f, 0}));
    // The host's thread reports its sends to the trace at the start of a later frame.
    until([&] { return traced("udp-send", "host", "SPAWN_PLAYER:idB:Sara:1:1"); });

    other.send("POS_AND_ROT", "idB:4;2;0:0;1;0;0");
    until([&] { return session().networkPlayers.at("idB")->transform().position() == engine::Vec3{4, 2, 0}; });
    EXPECT_TRUE(session().networkPlayers.at("idB")->transform().turned());
    session().EmitPosAndRot(id + ":-1;0.5;0:0;0;0;1");
    until([&] { return otherHeard("UPDATE_POS_AND_ROT:" + id + ":-1;0.5;0:0;0;0;1"); });

    quit();  // the host phone's goodbyes reach its own host before it stops
    until([&] { return otherHeard("USER_DISCONNECTED::true"); }, false);
}

}  // namespace
