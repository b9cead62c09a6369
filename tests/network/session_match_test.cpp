/*
 * Plays a client session through whole matches by feeding it the host's datagrams and reading back
 * what they changed. hostSends pushes a message in, and the effect shows in the heroes, the canvas
 * texts, the probe and the drop reasons. In the other direction the Emit operations send, and
 * hostReceived gives the texts that reached the host's socket. A test calls findHost when it needs
 * just an answering host, and startMatch when it needs both heroes, idA local and idB remote.
 * Heroes and labels go away at the end of a frame, so checks on an ended match run a frame first.
 */
#include "engine/render/text_renderer.h"
#include "network/button_choose_manager.h"
#include "network/wire_format.h"
#include "tests/network/host_rig.h"
#include "tests/network/session_arena.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

namespace {

using nettest::SessionArena;

// Three letters of two UTF-8 bytes each. They have to reach the canvas text and the name label
// byte for byte.
const std::string kAli = "\xD8\xB9\xD9\x84\xDB\x8C";

// The arena argument is not read; the lookup goes through the session's global instance. The id
// must already be in networkPlayers, since at() does not add a missing entry.
game::PlayerManager& hero(SessionArena&, const std::string& id) {
    return *game::MyNetworkManager::instance->networkPlayers.at(id);
}

// The last two fields are the avatar and the spawn point. ":1:0" gives idA the look of Face1 at
// point 0, x = -3, while ":0:1" gives idB Face0 at point 1, x = 3.
TEST_F(SessionArena, JoinSuccessMakesTheLocalHeroAndSpawnPlayerTheRemoteOneEachOnce) {
    findHost();
    hostSends("JOIN_SUCCESS:idA:" + kAli + ":1:0");
    ASSERT_TRUE(session().myPlayer);
    game::PlayerManager& local = hero(*this, "idA");
    EXPECT_EQ(session().myPlayer.get(), &local.gameObject());
    EXPECT_EQ(local.gameObject().name(), "idA");
    EXPECT_TRUE(local.isLocalPlayer);
    EXPECT_TRUE(local.isOnline);
    EXPECT_EQ(local.transform().position(), (engine::Vec3{-3, 0.5f, 0}));
    EXPECT_EQ(canvas().currentMenu, game::ShooterCanvasManager::kGameScreen);
    EXPECT_EQ(canvas().txtLocalPlayerName->text(), kAli);
    EXPECT_EQ(canvas().txtLocalPlayerHealth->text(), "100");
    EXPECT_EQ(canvas().localPlayerImg->look(), "look-Face1");
    ASSERT_EQ(session().nameLabels.size(), 1u);
    EXPECT_EQ(session().nameLabels[0]->getComponent<engine::TextRenderer>()->text(), kAli);

    hostSends("JOIN_SUCCESS:idZ:Zed:0:1");  // the local hero exists: ignored
    EXPECT_EQ(session().networkPlayers.size(), 1u);
    EXPECT_EQ(session().myPlayer.get(), &local.gameObject());

    hostSends("SPAWN_PLAYER:idB:Sara:0:1");
    hostSends("SPAWN_PLAYER:idB:Sara:1:0");  // a known id: ignored
    ASSERT_EQ(session().networkPlayers.size(), 2u);
    // The repeated SPAWN_PLAYER had avatar and spawn point swapped. Finding x = 3 and Face0 below
    // therefore shows that the first message's values stayed.
    game::PlayerManager& remote = hero(*this, "idB");
    EXPECT_FALSE(remote.isLocalPlayer);
    EXPECT_TRUE(remote.isOnline);
    EXPECT_EQ(remote.transform().position(), (engine::Vec3{3, 0.5f, 0}));
    EXPECT_EQ(canvas().txtNetworkPlayerName->text(), "Sara");
    EXPECT_EQ(canvas().txtNetworkPlayerHealth->text(), "100");
    EXPECT_EQ(canvas().networkPlayerImg->look(), "look-Face0");
    EXPECT_TRUE(session().enemy->activeSelf());
    EXPECT_EQ(session().nameLabels.size(), 2u);
    // A repeated join or spawn is passed over without an entry among the drop reasons, unlike a
    // message that cannot be served.
    EXPECT_TRUE(dropReasons().empty());
}

TEST_F(SessionArena, AHeroThatTheScenesArraysCannotServeIsDroppedChangingNothing) {
    findHost();
    // With one entry left in each array, index 0 is the last one that works, and the enemy list
    // has none at all. The first join fails on avatar 1; the second has a usable avatar and fails
    // on spawn point 1.
    session().localPlayersPrefabs.resize(1);
    session().spawnPoints.resize(1);
    games().networkEnemiesPref.clear();
    auto before = probe();
    for (const char* bytes : {"JOIN_SUCCESS:idA:Ali:1:0", "JOIN_SUCCESS:idA:Ali:0:1", "SPAWN_PLAYER:idB:Sara:0:1",
                              "SPAWN_NETWORK_ENEMY:e1:Thin:0"})
        hostSends(bytes);
    // The whole probe is compared, so a half-made hero or a changed label would show up here as
    // well as a finished one.
    EXPECT_EQ(probe(), before);
    EXPECT_EQ(dropReasons(), (std::vector<std::string>{"no hero template for avatar 1", "no spawn point 1",
                                                       "no spawn point 1", "no enemy template for avatar 0"}));
}

TEST_F(SessionArena, PositionsMoveEitherHeroButOnlyTheRemoteOneTurns) {
    startMatch();
    // A half turn about the y axis: y is 1, and w is the tiny value that a float cosine of 90
    // degrees gives instead of an exact 0.
    const std::string turned = "0;1;0;-4.371139E-08";
    hostSends("UPDATE_POS_AND_ROT:idB:1.5;-2;0:" + turned);
    hostSends("UPDATE_POS_AND_ROT:idA:7;1;0:" + turned);
    hostSends("UPDATE_POS_AND_ROT:idX:9;9;0:" + turned);  // nobody
    EXPECT_EQ(hero(*this, "idB").transform().position(), (engine::Vec3{1.5f, -2, 0}));
    EXPECT_TRUE(hero(*this, "idB").transform().turned());
    EXPECT_EQ(hero(*this, "idA").transform().position(), (engine::Vec3{7, 1, 0}));
    EXPECT_FALSE(hero(*this, "idA").transform().turned());
    // The position is the same as before, so only the identity rotation can have turned the hero
    // back.
    hostSends("UPDATE_POS_AND_ROT:idB:1.5;-2;0:0;0;0;1");
    EXPECT_FALSE(hero(*this, "idB").transform().turned());
}

TEST_F(SessionArena, DamageShowsOnTheHealthOfTheHeroItNames) {
    startMatch();
    hostSends("UPDATE_PLAYER_DAMAGE:idA:99");
    hostSends("UPDATE_PLAYER_DAMAGE:idB:42");
    // No hero has this id. Neither health text may become "1", which the two checks below cover.
    hostSends("UPDATE_PLAYER_DAMAGE:idX:1");
    EXPECT_EQ(canvas().txtLocalPlayerHealth->text(), "99");
    EXPECT_EQ(canvas().txtNetworkPlayerHealth->text(), "42");
}

// GAME_OVER carries the loser's id. The local hero is idA, so "idA" means a loss on this phone and
// "idB" a win. Both cases run in one arena, so the second also shows that a new match can start
// after a finished one.
TEST_F(SessionArena, AGameOverIsLostForTheNamedHeroAndWonForTheOther) {
    struct Case {
        std::string loser, alert;
    };
    for (const Case& c : {Case{"idA", "YOU LOSE!!!"}, Case{"idB", "YOU WIN!!!"}}) {
        startMatch();
        // Moves the local health away from 100 first; without it the check for "100" after the
        // match would pass even if nothing had reset the text.
        hostSends("UPDATE_PLAYER_DAMAGE:idA:50");
        hostSends("GAME_OVER:" + c.loser);
        frames(1);  // the heroes and labels are destroyed at the end of a frame
        EXPECT_TRUE(session().isGameOver) << c.loser;
        EXPECT_FALSE(session().myPlayer) << c.loser;
        EXPECT_TRUE(session().networkPlayers.empty()) << c.loser;
        EXPECT_EQ(probe()["session"]["nameLabels"], 0) << c.loser;
        EXPECT_EQ(engine::SceneManager::active()->find("idA"), nullptr) << c.loser;
        EXPECT_EQ(canvas().currentMenu, game::ShooterCanvasManager::kLobbyScreen) << c.loser;
        EXPECT_EQ(canvas().alertDialogText->text(), c.alert) << c.loser;
        EXPECT_EQ(canvas().txtLocalPlayerHealth->text(), "100") << c.loser;
        EXPECT_EQ(canvas().txtNetworkPlayerHealth->text(), "100") << c.loser;
    }
}

// The last field of USER_DISCONNECTED decides isGameOver: "true" sets it and "false" leaves it
// clear. In both cases the win is shown, the heroes go and the known host is forgotten, which lets
// the search begin again.
TEST_F(SessionArena, AfterTheHostLeavesTheSurvivorSearchesAndHostsAgain) {
    struct Case {
        std::string masterServer;
        bool gameOver;
    };
    for (const Case& c : {Case{"false", false}, Case{"true", true}}) {
        startMatch();
        hostSends("USER_DISCONNECTED::" + c.masterServer);
        frames(1);
        EXPECT_EQ(session().isGameOver, c.gameOver) << c.masterServer;
        EXPECT_FALSE(session().serverFound) << c.masterServer;
        EXPECT_FALSE(client().hostAddress()) << c.masterServer;
        EXPECT_EQ(canvas().alertDialogText->text(), "YOU WIN!!!");
        EXPECT_TRUE(session().networkPlayers.empty());
        // One frame more than the 60 that make a second of game time, so exactly one PING of the
        // resumed search is due.
        frames(61);
        EXPECT_EQ(hostReceived(1), std::vector<std::string>{"PING:ping!!!!"}) << "the search resumes";
    }
    // The host that left does not answer: a join now starts this phone's own host.
    session().EmitJoinGame();
    EXPECT_TRUE(session().serverAlreadyStarted);
    EXPECT_TRUE(game::Server::instance->serverRunning);
    // Starting its own host sends no JOIN_GAME straight away, so nothing is waiting at the test
    // host's socket.
    EXPECT_TRUE(hostReceived().empty());
}

TEST_F(SessionArena, AfterAMatchAJoinGoesOutAtOnceWithTheSameId) {
    findHost();
    canvas().inputLogin->setText("Ali");
    session().EmitJoinGame();
    // Copied before the match so that the second join can be compared with it. The id must survive
    // both the win or loss and the reset of the session.
    std::string id = session().myId;
    ASSERT_EQ(id.size(), 17u);
    EXPECT_EQ(hostReceived(1), std::vector<std::string>{"JOIN_GAME:" + id + ":Ali:0"});
    hostSends("JOIN_SUCCESS:" + id + ":Ali:0:0");
    hostSends("GAME_OVER:" + id);
    ASSERT_TRUE(session().isGameOver);
    // The end of the match leaves the host known, so the join goes out on the wire and no server
    // of this phone's own is started.
    session().EmitJoinGame();
    EXPECT_EQ(hostReceived(1), std::vector<std::string>{"JOIN_GAME:" + id + ":Ali:0"});
    EXPECT_FALSE(session().serverAlreadyStarted);
}

// A ":" separates the fields on the wire, so one inside a name would add a field; each is sent as
// "-". The limit counts bytes and not letters: 40 letters of two bytes make 80, and the 32 that
// are sent make 64.
TEST_F(SessionArena, TheNameTravelsWithoutColonsAndAtMost64Bytes) {
    findHost();
    struct Case {
        std::string typed, sent;
    };
    std::string persian40, persian32;
    for (int i = 0; i < 40; ++i) persian40 += "\xD8\xB9";
    for (int i = 0; i < 32; ++i) persian32 += "\xD8\xB9";
    for (const Case& c : {Case{"a:b:c", "a-b-c"}, Case{persian40, persian32}, Case{"", ""}}) {
        canvas().inputLogin->setText(c.typed);
        session().EmitJoinGame();
        EXPECT_EQ(hostReceived(1), std::vector<std::string>{"JOIN_GAME:" + session().myId + ":" + c.sent + ":0"});
    }
    // Moves the last field from 0 to 1. The name is still empty from the last case, hence the two
    // colons in a row.
    game::ButtonChooseManager::instance->NextAvatar();
    session().EmitJoinGame();
    EXPECT_EQ(hostReceived(1), std::vector<std::string>{"JOIN_GAME:" + session().myId + "::1"});
}

// EmitPosAndRot and EmitEnemyPosAndRot take the finished message body, id included. EmitAnimation
// and EmitJump get no id from the caller, and the session fills in the local hero's, idA. The
// others name their target by the argument.
TEST_F(SessionArena, TheSendOperationsWriteTheWireFormat) {
    startMatch();
    // A default rotation is the identity and is written as "0;0;0;1".
    session().EmitPosAndRot("idA:" + game::formatPosition({1.5f, 2, 0}) + ":" + game::formatRotation({}));
    session().EmitAnimation("PlayerRun");
    session().EmitJump();
    session().EmitPlayerDamage("idB");
    session().EmitEnemyPosAndRot("e1:1;2;3:0;0;0;1");
    session().EmitEnemyAnimation("e1", "ThinRun");
    session().EmitEnemyDamage("e1", 70);
    session().EmitDeletNetworkEnemy("e1");
    session().EmitPlayerNetworkEnemyDamage("e1");
    EXPECT_EQ(hostReceived(9), (std::vector<std::string>{
                                  "POS_AND_ROT:idA:1.5;2;0:0;0;0;1", "ANIMATION:idA:PlayerRun", "JUMP:idA",
                                  "DAMAGE:idB", "ENEMY_POS_AND_ROT:e1:1;2;3:0;0;0;1", "ENEMY_ANIMATION:e1:ThinRun",
                                  "ENEMY_DAMAGE:e1:70", "DELETE_NETWORK_ENEMY:e1", "NETWORK_ENEMY_DAMAGE:e1"}));
    auto sends = support::tracedEvents("udp-send");
    ASSERT_FALSE(sends.empty());
    EXPECT_EQ(sends.back()["to"], "127.0.0.255:" + std::to_string(hostPort));
}

}  // namespace
