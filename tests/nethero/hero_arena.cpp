/*
 * Builds a two-hero network match for tests and provides the means to drive it. SetUp lays out the
 * scene pieces, brings the heroes in by the session's own messages and lets them land before a
 * test begins. Input then goes in through press and hold, time passes through play or, for one
 * hero's step alone, physicsStep, and heard returns what the heroes sent. Reading drains the
 * socket, so heard also serves to throw away earlier traffic.
 */
#include "tests/nethero/hero_arena.h"

#include "actors/hero/multi_button_manager.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "network/game_manager.h"
#include "scenes/prefabs/network_heroes.h"

#include <cmath>

namespace nethero {

void HeroArena::SetUp() {
    SessionArena::SetUp();
    // A fatal assertion in the base leaves only the base's SetUp; without this check the code
    // below would use a session that may not be there.
    if (HasFatalFailure()) return;
    scenes::prefabs::registerNetworkHeroes();
    std::vector<engine::Prefab> heroes;
    for (const char* hero : scenes::prefabs::kNetworkHeroes) heroes.push_back(engine::Prefab{hero});
    session().localPlayersPrefabs = heroes;
    session().networkPlayerPrefabs = heroes;

    engine::Scene& scene = *engine::SceneManager::active();
    scene.create("multiButtonManager").addComponent<game::multiButtonManager>();
    engine::GameObject& ground = scene.create("Ground");
    ground.setLayer(engine::Layers::named("Ground"));
    // The box is 1 high, so its centre goes half a unit below the top: -0.15 - 0.5 = -0.65.
    ground.transform().setPosition({0, kGroundTop - 0.5f, 0});
    ground.addComponent<engine::BoxCollider>().setSize({60, 1});
    for (auto [field, name, x] : {std::tuple{&games().minXPoint, "minXPoint", kMinX}, {&games().maxXPoint, "maxXPoint", kMaxX}}) {
        engine::GameObject& marker = scene.create(name);
        marker.transform().setPosition({x, 0, 0});
        *field = &marker;
    }

    // remoteOnly has to be set before SetUp runs. "idA" never joins then, so local() has no entry
    // to find.
    if (remoteOnly) {
        findHost();
        hostSends("SPAWN_PLAYER:idB:Sara:1:1");
    } else {
        startMatch();
    }
    play(0.5f);  // both land
    // Drops the reports of spawning and landing, so a test's first heard() returns its own
    // traffic.
    heard();
}

game::PlayerManager& HeroArena::local() const { return *session().networkPlayers.at("idA"); }
game::PlayerManager& HeroArena::remote() const { return *session().networkPlayers.at("idB"); }

engine::Animator& HeroArena::animatorOf(const game::PlayerManager& hero) const {
    return *hero.gameObject().getComponent<engine::Animator>();
}

namespace {

// Each button's handler and latch, by HeroButton.
struct ButtonLatch {
    const char* handler;
    bool game::multiButtonManager::*latch;
};
// Indexed by the HeroButton value: the rows must keep the enum's order, or press and raised act on
// another button.
constexpr ButtonLatch kButtons[] = {
    {"playersimpleAttackbtn", &game::multiButtonManager::SimpleAttackbool},
    {"playershootsbtn", &game::multiButtonManager::playershootsbool},
    {"playerspinbtn", &game::multiButtonManager::playerspinbool},
    {"playerdivebtn", &game::multiButtonManager::playerdivebool},
    {"playerusesbtn", &game::multiButtonManager::playerusebool},
    {"playerjumpbtn", &game::multiButtonManager::playerJumpbool},
};

}  // namespace

game::multiButtonManager& HeroArena::buttons() const { return *game::multiButtonManager::Instance(); }

// As a touch does: through the button's handler.
void HeroArena::press(game::HeroButton button) {
    ASSERT_TRUE(buttons().invokeHandler(kButtons[static_cast<int>(button)].handler));
}

bool HeroArena::raised(game::HeroButton button) const { return buttons().*kButtons[static_cast<int>(button)].latch; }

void HeroArena::hold(float horizontal) { engine::Input::setAxis("Horizontal", "script", horizontal); }

void HeroArena::physicsStep(game::PlayerManager& hero) { hero.onPhysicsStep(); }

// Rounded to the nearest frame at 60 a second: 0.05 s gives 3 frames.
void HeroArena::play(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

std::vector<std::string> HeroArena::heard(const std::string& name, size_t expected) {
    // With a name the count is not passed to the wait, where other messages would fill it; it is
    // checked on the filtered list. Messages of other names are drained and lost.
    std::vector<std::string> all = hostReceived(name.empty() ? expected : 0);
    if (name.empty()) return all;
    std::vector<std::string> only = named(all, name);
    EXPECT_GE(only.size(), expected) << "the host never heard " << name;
    return only;
}

std::vector<std::string> named(const std::vector<std::string>& datagrams, const std::string& name) {
    std::vector<std::string> only;
    for (const std::string& datagram : datagrams)
        if (datagram.substr(0, datagram.find(':')) == name) only.push_back(datagram);
    return only;
}

std::string payloadOf(const std::string& datagram) {
    size_t colon = datagram.find(':');
    // Splits at the first colon alone: "ANIMATION:idA:PlayerRun" gives "idA:PlayerRun".
    return colon == std::string::npos ? "" : datagram.substr(colon + 1);
}

}  // namespace nethero
