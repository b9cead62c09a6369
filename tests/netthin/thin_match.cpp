/*
 * Builds a small match on top of the session arena and gives tests the means to act on its Thin
 * and observe it. SetUp lays the ground, adds the enemies and the message text, then runs a frame
 * so that spawnThin has a filled pool to draw on. Contacts are staged with short-lived trigger
 * areas, and reactions are read from the trace since the last mark or from the datagrams the test
 * host received.
 */
#include "tests/netthin/thin_match.h"

#include "engine/core/trace.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "scenes/gameplay/network_enemies.h"
#include "scenes/prefabs/enemies.h"
#include "scenes/prefabs/network_thin.h"
#include "tests/support/trigger_area.h"

#include <stdexcept>

namespace netthin {

void ThinMatch::SetUp() {
    SessionArena::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // before the scene is used.
    if (HasFatalFailure()) return;
    scenes::prefabs::registerEnemies();
    engine::Scene& s = scene();
    s.beginBuild();
    engine::GameObject& ground = s.create("Ground");
    ground.setLayer(engine::Layers::named("Ground"));
    ground.addComponent<engine::BoxCollider>().setSize({400, 2});
    // The box is 2 high, so its centre lies 1 below the surface: -4 for a top at -3.
    ground.transform().setPosition({0, kGroundTop - 1, 0});
    scenes::gameplay::buildNetworkEnemies(s, games());
    canvas().messageText = &s.create("messageText", &canvas().gameObject()).addComponent<engine::Text>();
    s.endBuild();
    frames(1);  // the pool fills
}

game::LocalThin& ThinMatch::spawnThin() {
    games().SpawnEnemies();
    if (games().enemyes.empty()) throw std::runtime_error("no Thin to spawn");
    return *games().enemyes.back()->getComponent<game::LocalThin>();
}

void ThinMatch::placeHero(float x) { hero().transform().setPosition({x, scenes::prefabs::kNetworkThinAt.y, 0}); }

engine::GameObject& ThinMatch::area(const std::string& tag, engine::Vec2 at, engine::Vec2 size) {
    return support::triggerArea(scene(), tag, at, size);
}

void ThinMatch::touchFor(const game::LocalThin& thin, const std::string& tag, int frameCount) {
    engine::GameObject& object = area(tag, hitBoxCentre(thin));
    frames(frameCount);
    // The extra frame lets the destroyed area go before the test continues.
    object.destroy();
    frames(1);
}

engine::Vec2 ThinMatch::hitBoxCentre(const game::LocalThin& thin) {
    // Going through the transform keeps the point right when the Thin has moved or turned.
    return thin.transform().toWorld(thin.hitBox->offset());
}

int ThinMatch::fired(const std::string& object, const std::string& trigger) const {
    return support::triggersFired(traceMark_, object, trigger);
}

void ThinMatch::markTrace() { traceMark_ = engine::Trace::collected().size(); }

std::vector<std::string> ThinMatch::enemyAnimations() {
    std::vector<std::string> animations;
    // This takes every waiting datagram, so those filtered out here cannot be read afterwards.
    for (const std::string& datagram : hostReceived())
        if (datagram.starts_with("ENEMY_ANIMATION:")) animations.push_back(datagram);
    return animations;
}

}  // namespace netthin
