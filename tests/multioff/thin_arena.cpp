/*
 * Builds a small level in code, registers it as a scene and steps it headless for the tests. SetUp
 * must start the run before a helper is used, since the helpers reach the level through the active
 * scene and the pool. A test then places heroes, spawns Thins, advances frames and counts triggers
 * in the engine's trace from a marked position.
 */
#include "tests/multioff/thin_arena.h"

#include "actors/level/object_pooler.h"
#include "actors/level/score_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "scenes/gameplay/pool_items.h"
#include "scenes/prefabs/enemies.h"
#include "scenes/prefabs/thin.h"
#include "tests/support/headless.h"
#include "tests/support/trigger_area.h"

#include <stdexcept>

namespace multiofftest {
namespace {

void buildArena(engine::Scene& scene) {
    engine::GameObject& ground = scene.create("Ground");
    ground.setLayer(engine::Layers::named("Ground"));
    ground.addComponent<engine::BoxCollider>().setSize({400, 2});
    // The box is 2 high, so its centre goes 1 below the surface: y = -2.5 puts the top at -1.5.
    ground.transform().setPosition({0, kGroundTop - 1, 0});

    scene.create("ObjectPooler").addComponent<game::ObjectPooler>().itemsToPool =
        scenes::gameplay::twoPlayerPoolItems();
    scene.create("ScoreManager").addComponent<game::ScoreManager>();
    scene.create("HeroOne").setTag(game::MultiOffThin::kHeroOneTag);
    scene.create("HeroTwo").setTag(game::MultiOffThin::kHeroTwoTag);
}

}  // namespace

void ThinArena::SetUp() {
    support::resetEngine();
    engine::Physics::resetSettings();
    scenes::prefabs::registerEnemies();
    scenes::prefabs::registerProjectiles();
    engine::SceneManager::registerScene("TwoHeroThinArena", buildArena);
    engine::RunConfig config;
    config.frameTime = kFrame;
    config.seed = 11;
    run_ = support::startHeadless("TwoHeroThinArena", {}, config);
    ASSERT_TRUE(run_->started());
    // Looked up while both heroes are active and kept, so placeHeroes can switch one back on after
    // switching it off.
    heroOne = scene().find("HeroOne");
    heroTwo = scene().find("HeroTwo");
    frames(1);  // the pool fills before the first frame
}

void ThinArena::TearDown() {
    run_->finish();
    run_.reset();
    support::resetEngine();
}

engine::Scene& ThinArena::scene() const { return *engine::SceneManager::active(); }

void ThinArena::frames(int count) { run_->step(count); }

void ThinArena::placeHeroes(std::optional<float> oneX, std::optional<float> twoX) {
    for (auto [hero, x] : {std::pair{heroOne, oneX}, std::pair{heroTwo, twoX}}) {
        // A hero that is switched off keeps its last position.
        hero->setActive(x.has_value());
        if (x) hero->transform().setPosition({*x, kGroundTop + 1.4f, 0});
    }
}

game::MultiOffThin& ThinArena::spawnThin(float x) {
    engine::GameObject* object = game::ObjectPooler::SharedInstance()->GetPooledObject("Thin");
    if (!object) throw std::runtime_error("the pool has no Thin");
    auto* hitBox = object->getComponent<engine::BoxCollider>();
    // The box's bottom lies at y + offset.y - size.y / 2, so this height puts it on the ground.
    // With size.y 2 and offset.y 0.25 it is 0.75, and 0.75 + 0.25 - 1 = 0.
    const float standHeight = hitBox->size().y / 2 - hitBox->offset().y;
    object->transform().setPosition({x, kGroundTop + standHeight, 0});
    // Pooled objects are reused, so speed from an earlier use is cleared before the Thin is
    // switched on.
    if (auto* body = object->getComponent<engine::Rigidbody>()) body->setVelocity({0, 0});
    object->setActive(true);
    return *object->getComponent<game::MultiOffThin>();
}

engine::GameObject& ThinArena::areaOver(const game::MultiOffThin& thin, const std::string& tag) {
    return support::triggerArea(scene(), tag, thin.transform().toWorld(thin.hitBox->offset()), {0.4f, 0.4f});
}

// The mark is an index into the collected events; until the first call it is 0, the start of the
// trace.
void ThinArena::markTrace() { traceMark_ = engine::Trace::collected().size(); }

int ThinArena::fired(const std::string& trigger) const {
    return support::triggersFired(traceMark_, scenes::prefabs::kMultiOffThin, trigger);
}

}  // namespace multiofftest
