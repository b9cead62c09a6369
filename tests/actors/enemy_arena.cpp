/*
 * Builds a small level in code and runs it headless, one physics step per frame, so that enemy
 * tests can set up a situation and step through it. SetUp registers the prefabs and the scene
 * builder, starts the run and steps one frame; only then can the helpers take enemies from the
 * filled pool. Most helpers act on the active scene, and several step frames themselves, which a
 * test that counts frames must include. The trace mark is shared by the trigger and sound queries.
 */
#include "tests/actors/enemy_arena.h"

#include "actors/hero/grab.h"
#include "actors/hero/select_character.h"
#include "actors/hero/single_player.h"
#include "actors/level/box.h"
#include "actors/level/object_pooler.h"
#include "actors/level/score_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "scenes/gameplay/pool_items.h"
#include "scenes/prefabs/enemies.h"
#include "tests/support/headless.h"
#include "tests/support/trigger_area.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace enemytest {

namespace {

constexpr float kThinStandHeight = 1.38f;  // origin above the feet of a standing Thin

}  // namespace

void EnemyArena::build(engine::Scene& scene) const {
    engine::GameObject& ground = scene.create("Ground");
    ground.setLayer(engine::Layers::named("Ground"));
    auto& floor = ground.addComponent<engine::BoxCollider>();
    floor.setSize({400, 2});
    // The box is 2 high, so its centre goes 1 below the surface: at -2.5 for a top at -1.5.
    ground.transform().setPosition({0, kGroundTop - 1, 0});

    auto& pool = scene.create("ObjectPooler").addComponent<game::ObjectPooler>();
    pool.itemsToPool = poolItems();
    scene.create("ScoreManager").addComponent<game::ScoreManager>();
    addHeroes(scene);
}

std::vector<game::ObjectPoolItem> EnemyArena::poolItems() const { return scenes::gameplay::levelPoolItems(); }

void EnemyArena::addHeroes(engine::Scene& scene) const {
    engine::GameObject& standIn = scene.create("Hero");
    standIn.setTag("Player");
    standIn.transform().setPosition({10, kGroundTop + kThinStandHeight, 0});
}

void EnemyArena::SetUp() {
    support::resetEngine();
    engine::Physics::resetSettings();
    // These flags are static and outlive a scene, so a value left by an earlier test would carry
    // into this one.
    game::box::BoxDestoryed = false;
    game::selectCharacter::brumkelselected = false;
    scenes::prefabs::registerEnemies();
    scenes::prefabs::registerProjectiles();
    // Building through this fixture lets a derived arena's poolItems and addHeroes take effect.
    // The name must be registered before the run starts with it.
    engine::SceneManager::registerScene("EnemyArena", [this](engine::Scene& scene) { build(scene); });
    engine::RunConfig config;
    config.frameTime = kFrame;
    config.seed = seed();
    run_ = support::startHeadless("EnemyArena", {}, config);
    ASSERT_TRUE(run_->started());
    // Found by name, so an arena that overrides addHeroes still needs an object called "Hero";
    // placeHero and heroController use this pointer unchecked.
    hero = scene().find("Hero");
    frames(1);  // the pool fills before the first frame
}

void EnemyArena::TearDown() {
    run_->finish();
    run_.reset();
    support::resetEngine();
}

engine::Scene& EnemyArena::scene() const { return *engine::SceneManager::active(); }

void EnemyArena::frames(int count) { run_->step(count); }

// Throws when the pool hands out nothing, so a test stops there instead of using a null enemy. The
// position is set before activation, so the enemy comes into play already standing at x.
engine::GameObject& EnemyArena::spawnObject(const std::string& tag, float x) {
    engine::GameObject* object = game::ObjectPooler::SharedInstance()->GetPooledObject(tag);
    if (!object) throw std::runtime_error("the pool has no " + tag);
    // Height of the origin above the feet: half the box less its offset, scaled. A box 2 high with
    // offset -0.4 at scale 1.5 gives (1 + 0.4) * 1.5 = 2.1, which puts the origin at 0.6. Without
    // a box the Thin's height serves.
    float standHeight = kThinStandHeight;
    if (auto* hitBox = object->getComponent<engine::BoxCollider>())
        standHeight = (hitBox->size().y / 2 - hitBox->offset().y) * std::fabs(object->transform().lossyScale().y);
    object->transform().setPosition({x, kGroundTop + standHeight, 0});
    object->setActive(true);
    return *object;
}

engine::GameObject& EnemyArena::area(const std::string& tag, engine::Vec2 at, engine::Vec2 size) {
    return support::triggerArea(scene(), tag, at, size);
}

engine::Vec2 EnemyArena::hitBoxCentre(const game::EnemyModel& enemy) {
    if (!enemy.hitBox) {
        engine::Vec3 at = enemy.transform().position();
        return {at.x, at.y - 0.4f};
    }
    return enemy.transform().toWorld(enemy.hitBox->offset());
}

void EnemyArena::touch(const game::EnemyModel& enemy, const std::string& tag) { touchFor(enemy, tag, 1); }

// Takes steps + 1 frames, the last one letting the end of the contact reach the enemy, so a plain
// touch costs two. The area stays where the hit box was at the start and does not follow a moving
// enemy.
void EnemyArena::touchFor(const game::EnemyModel& enemy, const std::string& tag, int steps) {
    engine::GameObject& object = area(tag, hitBoxCentre(enemy));
    frames(steps);
    object.destroy();
    frames(1);
}

game::SinglePlayer& EnemyArena::heroController() {
    if (auto* existing = hero->getComponent<game::SinglePlayer>()) return *existing;
    auto& controller = hero->addComponent<game::SinglePlayer>();
    controller.healthstat.maxVal = controller.healthstat.currentVal = 100;  // alive: 0 health is death
    return controller;
}

game::grab& EnemyArena::grabArea(bool open, engine::Vec2 at) {
    engine::Scene& s = scene();
    s.beginBuild();
    engine::GameObject& object = s.create("GrabArea");
    object.setTag("grab");
    auto& shape = object.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setSize({0.4f, 0.4f});
    object.transform().setPosition({at.x, at.y, 0});
    auto& area = object.addComponent<game::grab>();
    s.endBuild();
    // The open state is set after this frame, because the area's own start would otherwise close
    // it again. The collider and boxdisabled are kept opposite to each other.
    frames(1);  // the area starts closed
    shape.setEnabled(open);
    area.boxdisabled = !open;
    return area;
}

void EnemyArena::emptyPoolOf(const std::string& tag) {
    game::ObjectPooler& pool = *game::ObjectPooler::SharedInstance();
    // The entry goes first so that no new copy can be made from it, then the existing copies.
    // Entries match by prefab name and copies by tag, so both must equal the argument.
    std::erase_if(pool.itemsToPool, [&](const game::ObjectPoolItem& i) { return i.objectToPool.name == tag; });
    for (auto& copy : pool.pooledObjects)
        if (copy && copy->tag() == tag) copy->destroy();
    frames(1);
}

void EnemyArena::placeHero(float x) {
    engine::Vec3 at = hero->transform().position();
    hero->transform().setPosition({x, at.y, at.z});
}

int EnemyArena::points() const {
    game::ScoreManager* score = game::ScoreManager::Instance();
    return score ? score->emtiaz : 0;
}

// The mark is an index into the collected trace. SetUp leaves it alone, so a test that rebuilds
// the arena midway should mark again before counting.
void EnemyArena::markTrace() { traceMark_ = engine::Trace::collected().size(); }

int EnemyArena::fired(const std::string& object, const std::string& trigger) const {
    return support::triggersFired(traceMark_, object, trigger);
}

std::vector<nlohmann::json> EnemyArena::soundsSinceMark() const {
    const auto& events = engine::Trace::collected();
    std::vector<nlohmann::json> sounds;
    for (size_t i = traceMark_; i < events.size(); ++i)
        if (events[i].value("ev", "") == "sound") sounds.push_back(events[i]);
    return sounds;
}

}  // namespace enemytest
