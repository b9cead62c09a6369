// Many random and mutated datagrams, from a fixed seed, through the wire checks and the host's
// and the session's handlers: nothing crashes, and a datagram that is dropped sends nothing and
// changes nothing.

#include "network/lan_host.h"
#include "network/wire_format.h"
#include "tests/network/host_rig.h"
#include "tests/network/session_arena.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const std::string kAli = "\xD8\xB9\xD9\x84\xDB\x8C";

// idA, idB and e1 are known to the host in the test below, while idC is a newcomer, so both kinds
// of id are mutated.
const std::vector<std::string> kToHost = {
    "PING:ping!!!!", "JOIN_GAME:idC:" + kAli + ":1", "POS_AND_ROT:idA:1.5;-2;0:0;1;0;-4.371139E-08",
    "ANIMATION:idB:PlayerRun", "JUMP:idA", "DAMAGE:idB", "ENEMY_POS_AND_ROT:e1:1;2;3:0;0;0;1",
    "ENEMY_ANIMATION:e1:ThinRun", "ENEMY_DAMAGE:e1:70", "NETWORK_ENEMY_DAMAGE:e1", "DELETE_NETWORK_ENEMY:e1",
    "disconnect::true",
};

const std::vector<std::string> kToClient = {
    "PONG:pong!!!!", "JOIN_SUCCESS:idA:Ali:0:0", "SPAWN_PLAYER:idB:" + kAli + ":1:1", "SPAWN_NETWORK_ENEMY:e2:Thin:0",
    "UPDATE_POS_AND_ROT:idB:4;2;0:0;1;0;0", "UPDATE_PLAYER_ANIMATOR:idB:PlayerRun", "UPDATE_JUMP:idB",
    "UPDATE_PLAYER_DAMAGE:idA:42", "GAME_OVER:idB", "UPDATE_ENEMY_POS_AND_ROT:e1:2;3;0:0;1;0;0",
    "UPDATE_ENEMY_ANIMATION:e1:ThinRun", "UPDATE_ENEMY_DAMAGE:e1:70", "UPDATE_NETWORK_ENEMY_DAMAGE:e9",
    "UPDATE_DELETE_NETWORK_ENEMY:e1", "USER_DISCONNECTED::false",
};

// Valid datagrams cut, spliced, flipped and stretched, and plain noise.
class Mutator {
public:
    // Equal seeds replay the same datagrams with the same standard library; the distribution used
    // by pick may give other numbers elsewhere.
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // Works on a copy, so the corpus stays valid. One to three changes are stacked, and some
    // change nothing, such as a cut at full length, so a few datagrams come out intact.
    std::string next(const std::vector<std::string>& corpus) {
        std::string text = corpus[pick(corpus.size())];
        int changes = 1 + static_cast<int>(pick(3));
        for (int i = 0; i < changes; ++i) mutate(text, corpus);
        return text;
    }

private:
    // Returns an index from 0 to n - 1. Zero needs its own case because n - 1 would wrap round to
    // the largest size_t.
    size_t pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    char anyByte() { return static_cast<char>(pick(256)); }

    void mutate(std::string& text, const std::vector<std::string>& corpus) {
        static const std::string kTokens[] = {":", ";", "", "-", "1e40", "nan", "0", "-1", "2", "true", "\xFF",
                                              "\xD8", "99999999999", ".", ",", "idA", "e1", " "};
        switch (pick(9)) {
            case 0: text.resize(pick(text.size() + 1)); break;  // cut
            case 1: {  // splice with another
                const std::string& other = corpus[pick(corpus.size())];
                // Both cut points may equal the length, which substr accepts and answers with an
                // empty piece. "JUMP:idA" cut at 5 and "DAMAGE:idB" taken from 7 give "JUMP:idB".
                text = text.substr(0, pick(text.size() + 1)) + other.substr(pick(other.size() + 1));
                break;
            }
            case 2:  // flip a bit
                // pick would return 0 for an empty text, and there is no character there to
                // change.
                if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
                break;
            case 3: text.insert(pick(text.size() + 1), kTokens[pick(std::size(kTokens))]); break;
            case 4:
                // Removes one to four bytes; erase stops at the end of the text when fewer are
                // left.
                if (!text.empty()) text.erase(pick(text.size()), 1 + pick(4));
                break;
            case 5: {  // a field replaced by noise
                auto fields = game::splitFields(text);
                std::string noise;
                for (size_t n = pick(40); n > 0; --n) noise += anyByte();
                // With k = 1, "JUMP:idA" becomes "JUMP:" and up to 39 random bytes. The noise may
                // itself hold colons and so add fields.
                size_t k = pick(fields.size());
                std::string rebuilt;
                for (size_t i = 0; i < fields.size(); ++i)
                    rebuilt += (i ? ":" : "") + (i == k ? noise : std::string(fields[i]));
                text = rebuilt;
                break;
            }
            case 6: text += std::string(400 + pick(300), 'x'); break;  // too long
            case 7: {
                std::string noise;
                for (size_t n = pick(64); n > 0; --n) noise += anyByte();
                text = noise;
                break;
            }
            // Takes the one remaining pick, 8. The byte may be zero, which std::string carries
            // like any other.
            default: text.insert(pick(text.size() + 1), std::string(1, anyByte())); break;
        }
    }

    std::mt19937 random_;
};

TEST(Fuzz, TheHostDropsWhatItCannotHandleSendingNothingAndChangingNothing) {
    Mutator mutator(20240611);
    game::LanHost host;
    game::HostOutcome out;
    const engine::Ipv4Endpoint a{0x7F000001u, 4001}, b{0x7F000001u, 4002}, stranger{0x7F000002u, 4003};
    // Publishing e1 gives the enemy messages in the corpus an entry to refer to.
    host.publish({"idA", {{"e1", "Thin", 0}}});
    auto rejoin = [&] {
        host.handle("JOIN_GAME:idA:Ali:0", a, out);
        host.handle("JOIN_GAME:idB:Sara:1", b, out);
    };
    rejoin();
    int dropped = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string bytes = mutator.next(kToHost);
        // The result is ignored on purpose; the call only has to return for any bytes.
        game::checkDatagram(game::WireDirection::ToClient, bytes);  // the other direction's reading of it
        // The senders take turns, so a third of the datagrams come from an endpoint that rejoin
        // never signs in.
        const engine::Ipv4Endpoint& from = i % 3 == 0 ? a : i % 3 == 1 ? b : stranger;
        auto before = host.connectedClients();
        host.handle(bytes, from, out);
        // One out serves all calls, so these checks rely on handle clearing the sends and reason
        // of the call before.
        if (!out.dropReason.empty()) {
            ++dropped;
            ASSERT_TRUE(out.sends.empty()) << ::testing::PrintToString(bytes);
            ASSERT_EQ(host.connectedClients(), before) << ::testing::PrintToString(bytes);
        }
        // A datagram that gets through can disconnect a player. Without joining again, most later
        // ones would come from strangers and test little beyond that refusal. It comes after the
        // comparison so as not to disturb it.
        if (host.connectedClients().size() < 2) rejoin();
    }
    EXPECT_GT(dropped, 10000) << "the mutations mostly break the datagrams";
    EXPECT_LT(dropped, 20000) << "and some still get through";
}

class SessionFuzz : public nettest::SessionArena {};

TEST_F(SessionFuzz, TheSessionDropsWhatItCannotHandleSendingNothingAndChangingNothing) {
    Mutator mutator(7);
    const engine::Ipv4Endpoint host = nettest::loopback(hostPort);
    // Restores only what earlier datagrams took away. The frame comes first, so objects already
    // destroyed count as missing, and the host is found before the player joins and others are
    // spawned.
    auto refresh = [&] {
        frames(1);  // what handlers destroyed goes
        if (!session().serverFound) arrives(host, "PONG:pong!!!!");
        if (!session().myPlayer) arrives(host, "JOIN_SUCCESS:idA:Ali:0:0");
        if (!session().networkPlayers.count("idB")) arrives(host, "SPAWN_PLAYER:idB:Sara:1:1");
        if (!games().liveProxy("e1")) arrives(host, "SPAWN_NETWORK_ENEMY:e1:Thin:0");
        if (games().enemyDatabase.empty()) games().SpawnEnemies();
    };
    refresh();
    int dropped = 0, handled = 0;
    for (int i = 0; i < 3000; ++i) {
        // Refreshing every 50 datagrams rather than each time also lets them reach a session that
        // has lost its player, proxy or enemy.
        if (i % 50 == 0) refresh();
        std::string bytes = mutator.next(kToClient);
        // State, send count and trace length are all taken before the datagram arrives, so any
        // difference afterwards is its doing.
        auto before = probe();
        size_t sent = client().sentCount();
        size_t traced = engine::Trace::collected().size();
        arrives(host, bytes);
        bool drop = false;
        const auto& events = engine::Trace::collected();
        // The session's verdict is read from the trace: one udp-drop among the new events marks
        // the datagram as dropped. Events without an "ev" entry read as empty and do not match.
        for (size_t k = traced; k < events.size(); ++k) drop = drop || events[k].value("ev", "") == "udp-drop";
        if (drop) {
            ++dropped;
            ASSERT_EQ(client().sentCount(), sent) << ::testing::PrintToString(bytes);
            ASSERT_EQ(probe(), before) << ::testing::PrintToString(bytes);
        } else {
            ++handled;
        }
    }
    // The two counts add up to 3000. Both need a lower bound, or the test could pass with
    // everything dropped or nothing refused.
    EXPECT_GT(dropped, 1000);
    EXPECT_GT(handled, 100);
}

}  // namespace
