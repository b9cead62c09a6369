/*
 * Builds a small match scene, runs it headless and gives tests the means to play its host. SetUp()
 * settles the host port first and leaves it in a file-level variable, which buildSession() reads
 * while the scene is made. After that, hostSends() feeds the session one datagram and a frame, and
 * hostReceived() collects what the session sent back. A test that needs a running match calls
 * startMatch(), which finds the host before it joins.
 */
#include "tests/network/session_arena.h"

#include "actors/hero/follow.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/platform/lan_network.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "network/button_choose_manager.h"
#include "network/local_thin.h"
#include "network/net_thin.h"
#include "network/player_manager.h"
#include "network/udp_client_component.h"
#include "tests/network/host_rig.h"
#include "tests/support/headless.h"

#include <chrono>

namespace nettest {
namespace {

// buildSession() is registered as a plain function that takes only the scene, so the fixture's
// choices reach it through this variable. SetUp() must fill it before the scene starts.
struct ArenaPorts {
    uint16_t host = 0;
    bool realHost = false;
} ports;

// A port nothing holds now (the system picks it), for a host that binds it itself.
uint16_t freePort() {
    // Only the number leaves this function. The probe socket ends with it, so the scene's server
    // can bind the port afterwards.
    std::string error;
    engine::UdpSocket probe = engine::UdpSocket::open({}, error);
    return probe.localPort();
}

// Creates a child object of the given name with one component and returns a handle to that
// component, ready for a canvas field.
template <class T>
engine::Handle<T> uiPart(engine::Scene& scene, engine::GameObject& canvas, const std::string& name) {
    return &scene.create(name, &canvas).addComponent<T>();
}

// The names must match the Prefab fields filled in buildSession(), since a prefab refers to its
// template by name.
void defineTemplates() {
    for (const char* hero : {"TestLocalHero0", "TestLocalHero1", "TestNetworkHero0", "TestNetworkHero1"})
        engine::Templates::define(hero, "Player",
                                  [](engine::GameObject& root) { root.addComponent<game::PlayerManager>(); });
    engine::Templates::define("TestNameLabel", "Untagged", [](engine::GameObject& root) {
        root.addComponent<game::Follow>();
        root.addComponent<engine::TextRenderer>();
    });
    engine::Templates::define("TestNetThin", "NetworkEnemy", [](engine::GameObject& root) {
        root.addComponent<game::NetThin>();
        root.addComponent<engine::Animator>();
        // Away from the origin, so a test can tell a proxy that still stands where its template
        // does from one that was moved by a report.
        root.transform().setPosition({5, 1, 0});
    });
    engine::Templates::define("TestThin", "Thin",
                              [](engine::GameObject& root) { root.addComponent<game::LocalThin>(); });
}

// Parents are assigned before their children: uiPart() calls below dereference canvas.HUDLobby,
// canvas.gameCanvas and canvas.alertgameDialog, so those fields must be set by then.
void buildSession(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.create("Canvas");
    canvasObject.addComponent<engine::Canvas>();
    auto& canvas = canvasObject.addComponent<game::ShooterCanvasManager>();
    canvas.HUDLobby = &scene.create("HUDLobby", &canvasObject);
    canvas.gameCanvas = &scene.create("gameCanvas", &canvasObject);
    canvas.alertgameDialog = &scene.create("alertgameDialog", &canvasObject);
    canvas.alertDialogText = uiPart<engine::Text>(scene, *canvas.alertgameDialog, "alertDialogText");
    canvas.loadingImg = &scene.create("loadingImg", &canvasObject);
    canvas.txtSearchServerStatus = uiPart<engine::Text>(scene, canvasObject, "txtSearchServerStatus");
    canvas.txtLog = uiPart<engine::Text>(scene, canvasObject, "txtLog");
    canvas.inputLogin = uiPart<engine::InputField>(scene, *canvas.HUDLobby, "inputLogin");
    for (const char* face : {"Face0", "Face1"}) {
        auto image = uiPart<engine::Image>(scene, canvasObject, face);
        // Each face gets its own look, look-Face0 and look-Face1, so the two can be told apart
        // wherever one is shown.
        image->setLook(std::string("look-") + face);
        canvas.spriteFacesPref.push_back(image);
    }
    canvas.localPlayerImg = uiPart<engine::Image>(scene, *canvas.gameCanvas, "localPlayerImg");
    canvas.networkPlayerImg = uiPart<engine::Image>(scene, *canvas.gameCanvas, "networkPlayerImg");
    // Each pair holds the address of a canvas field and the name of its object, so one loop
    // creates the text and stores its handle in the right field.
    for (auto [field, name] : {std::pair{&canvas.txtLocalPlayerName, "txtLocalPlayerName"},
                               {&canvas.txtNetworkPlayerName, "txtNetworkPlayerName"},
                               {&canvas.txtLocalPlayerHealth, "txtLocalPlayerHealth"},
                               {&canvas.txtNetworkPlayerHealth, "txtNetworkPlayerHealth"}})
        *field = uiPart<engine::Text>(scene, *canvas.gameCanvas, name);
    canvas.enemySlider = uiPart<engine::Slider>(scene, *canvas.gameCanvas, "enemySlider");
    // With this range an enemy's reported value goes on the bar unscaled: a report of 70 reads
    // back as 70.
    canvas.enemySlider->setRange(0, 100);
    canvas.enemytxt = uiPart<engine::Text>(scene, *canvas.gameCanvas, "enemytxt");

    engine::GameObject& chooserObject = scene.create("ButtonChooseManager", canvas.HUDLobby.get());
    auto& chooser = chooserObject.addComponent<game::ButtonChooseManager>();
    chooser.charAnim = &chooserObject.addComponent<engine::Animator>();
    chooser.txtCharName = uiPart<engine::Text>(scene, *canvas.HUDLobby, "txtCharName");
    chooser.nextButton = &scene.create("nextButton", canvas.HUDLobby.get());
    chooser.prevButton = &scene.create("prevButton", canvas.HUDLobby.get());

    auto& pool = scene.create("ObjectPooler").addComponent<game::ObjectPooler>();
    // A single pooled enemy, so a test that spawns again after returning it gets the same object
    // back.
    pool.itemsToPool = {{1, engine::Prefab{"TestThin"}, false}};

    auto& games = scene.create("GameManager").addComponent<game::GameManager>();
    games.networkEnemiesPref = {engine::Prefab{"TestNetThin"}};

    engine::GameObject& network = scene.create("NetworkManager");
    network.addComponent<game::UdpClientComponent>();
    auto& session = network.addComponent<game::MyNetworkManager>();
    auto& server = network.addComponent<game::Server>();
    session.serverPort = ports.host;
    session.clientPort = 0;  // any free port
    // When the test socket plays the host it already holds ports.host, so the scene's server is
    // given 0 and does not compete for it. The session aims at ports.host in both cases.
    server.serverPort = ports.realHost ? ports.host : 0;
    session.localPlayersPrefabs = {engine::Prefab{"TestLocalHero0"}, engine::Prefab{"TestLocalHero1"}};
    session.networkPlayerPrefabs = {engine::Prefab{"TestNetworkHero0"}, engine::Prefab{"TestNetworkHero1"}};
    session.txtPlayerNamePref = engine::Prefab{"TestNameLabel"};
    // The order counts: the first point is at x = -3 and the second at x = 3, where the LAN match
    // test expects the second player to appear.
    for (float x : {-3.0f, 3.0f}) {
        engine::GameObject& point = scene.create("SpawnPoint");
        point.transform().setPosition({x, 0.5f, 0});
        session.spawnPoints.push_back(&point);
    }
    engine::GameObject& enemy = scene.create("Enemy");
    enemy.setActive(false);
    session.enemy = &enemy;
}

}  // namespace

void SessionArena::SetUp() {
    support::resetEngine();
    if (realHost) {
        hostPort = freePort();
    } else {
        std::string error;
        host = engine::UdpSocket::open({}, error);  // every address, as a host binds: it hears 127.0.0.255
        ASSERT_TRUE(host.isOpen()) << error;
        hostPort = host.localPort();
    }
    // Must come before startHeadless(), because the scene is built from these values.
    ports = {hostPort, realHost};
    defineTemplates();
    engine::SceneManager::registerScene("NetSession", buildSession);
    run = support::startHeadless("NetSession");
    ASSERT_TRUE(run->started());
    // Cleared before the frame below, so that frame already runs on a machine without a LAN
    // address.
    if (offline) engine::LanNetwork::setAddress("");
    frames(1);
}

void SessionArena::TearDown() {
    // The run may be missing, since TearDown() is also called when an assertion ended SetUp()
    // early. The scene ends before the engine is reset beneath it.
    if (run) run->finish();
    run.reset();
    support::resetEngine();
}

void SessionArena::frames(int count) { run->step(count); }

void SessionArena::quit() { run->finish(); }

engine::Ipv4Endpoint SessionArena::clientEndpoint() const { return loopback(client().localPort()); }

void SessionArena::hostSends(const std::string& bytes) {
    // Counted before the send, so an arrival cannot slip in unnoticed. The frame runs only once
    // the count has moved, which puts the datagram in that frame and not in a later one.
    size_t before = client().arrivals();
    ASSERT_TRUE(host.send(clientEndpoint(), bytes).sent());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client().arrivals() == before) ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never arrived";
    frames(1);
}

void SessionArena::arrives(const engine::Ipv4Endpoint& from, const std::string& bytes) {
    // Runs no frame, unlike hostSends(); a test that needs one calls frames() itself.
    client().receiveNow(from, bytes);
}

void SessionArena::findHost() {
    hostSends("PONG:pong!!!!");
    ASSERT_TRUE(session().serverFound);
    hostReceived();  // the PINGs of the search
}

void SessionArena::startMatch() {
    findHost();
    hostSends("JOIN_SUCCESS:idA:Ali:0:0");
    hostSends("SPAWN_PLAYER:idB:Sara:1:1");
    ASSERT_TRUE(session().myPlayer);
    // Two entries after one join and one spawn: the table holds the local hero as well as the
    // remote one.
    ASSERT_EQ(session().networkPlayers.size(), 2u);
    // Takes what the session sent so far, so that a later hostReceived() returns only what the
    // test itself caused.
    hostReceived();
}

// Waits up to 5 s for each datagram while fewer than expected have come, then takes whatever else
// is queued without waiting. With expected = 1 the first receive may wait and the rest return at
// once. Surplus datagrams are returned too, so comparing the whole list also catches an unwanted
// extra.
std::vector<std::string> SessionArena::hostReceived(size_t expected) {
    std::vector<std::string> received;
    while (auto datagram = host.receive(received.size() < expected ? 5000 : 0)) received.push_back(datagram->bytes);
    EXPECT_GE(received.size(), expected) << "the test host waited in vain";
    return received;
}

nlohmann::json SessionArena::probe() const {
    nlohmann::json state;
    session().describe(state["session"]);
    canvas().describe(state["canvas"]);
    games().describe(state["games"]);
    // A null stands for a session that has not found its host yet, so the key is present either
    // way.
    client().hostAddress() ? state["host"] = *client().hostAddress() : state["host"] = nullptr;
    return state;
}

// Keeps the order of the trace, with one entry per dropped datagram, repeats included.
std::vector<std::string> SessionArena::dropReasons() const {
    std::vector<std::string> reasons;
    for (const auto& e : support::tracedEvents("udp-drop")) reasons.push_back(e["reason"]);
    return reasons;
}

}  // namespace nettest
