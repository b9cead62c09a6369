#include "tests/netgun/gun_range.h"

#include "actors/netgun/bullet_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "scenes/prefabs/network_gun.h"
#include "tests/support/headless.h"

namespace guntest {

namespace {

constexpr float kLineOfFire = 0.1f;  // the gun's height on the shooter

void buildTestBullet(engine::GameObject& root) {
    auto& body = root.addComponent<engine::Rigidbody>();
    // With gravity the bullet would sink, and the flight tests compare its height with the gun's
    // to within 1e-4.
    body.setGravityScale(0);
    auto& shape = root.addComponent<engine::CircleCollider>();
    shape.setTrigger(true);
    shape.setRadius(0.12f);
    root.addComponent<game::BulletController>().explosionPref = {kTestHit};
    root.addComponent<RecordingMatch>();
}

void buildRange(engine::Scene& scene) {
    engine::GameObject& shooter = scene.create("Shooter");
    shooter.addComponent<TestOwner>();
    scenes::prefabs::addNetworkGun(shooter).bulletPref = {kTestBullet};
}

}  // namespace

// The result points into the component, so energy written through it is what the tests read back;
// the pointer lasts only as long as the component.
std::optional<game::MatchEnemy> RecordingMatch::hostEnemy(engine::GameObject& object) {
    auto* enemy = object.getComponent<TestHostEnemy>();
    if (!enemy) return std::nullopt;
    return game::MatchEnemy{enemy->id, enemy->name, &enemy->currentEnergy};
}

std::optional<game::MatchEnemy> RecordingMatch::enemyProxy(engine::GameObject& object) {
    auto* proxy = object.getComponent<TestProxy>();
    if (!proxy) return std::nullopt;
    // TestProxy has no name of its own, so the status line shows the object's name.
    return game::MatchEnemy{proxy->id, object.name(), &proxy->currentEnergy};
}

void GunRange::SetUp() {
    support::resetEngine();
    engine::Physics::resetSettings();
    // The record is static and outlives each test, so calls left by the previous one must be
    // dropped here.
    RecordingMatch::record = {};
    scenes::prefabs::registerNetworkBullet();
    engine::Templates::define(kTestBullet, kTestBullet, buildTestBullet);
    engine::Templates::define(kTestHit, kTestHit, [](engine::GameObject&) {});
    engine::SceneManager::registerScene("GunRange", buildRange);
    engine::RunConfig config;
    config.frameTime = kFrame;
    run_ = support::startHeadless("GunRange", {}, config);
    // A fatal failure leaves SetUp at once and GoogleTest skips the test body, so the pointers
    // below are not used while null.
    ASSERT_TRUE(run_->started());
    shooter = scene().find("Shooter");
    owner = shooter->getComponent<TestOwner>();
    gun = shooter->getComponentInChildren<game::Gun>();
    frames(1);
}

void GunRange::TearDown() { run_->finish(); }

engine::Scene& GunRange::scene() const { return *engine::SceneManager::active(); }

void GunRange::frames(int count) { run_->step(count); }

engine::GameObject& GunRange::target(const std::string& name, const std::string& tag, float x) {
    engine::Scene& s = scene();
    s.beginBuild();
    engine::GameObject& object = s.create(name);
    object.setTag(tag);
    auto& shape = object.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setSize({0.8f, 2.0f});
    object.transform().setPosition({x, kLineOfFire, 0});
    s.endBuild();
    return object;
}

std::vector<engine::GameObject*> GunRange::bullets() const { return scene().findAllWithTag(kTestBullet); }

int GunRange::hits() const { return scene().countActiveWithTag(kTestHit); }

void GunRange::shootOnce() {
    // Filling the timer makes the wait count as over, so a test can shoot twice in a row without
    // idle frames between.
    gun->shotTimer = gun->timeBetweenBullets;
    gun->m_Shoot = true;
    frames(1);
}

void GunRange::markTrace() { traceMark_ = support::tracedEvents("sound").size(); }

std::vector<nlohmann::json> GunRange::soundsSinceMark() const {
    auto sounds = support::tracedEvents("sound");
    // With a mark of 3 and 5 sounds traced, the last two are returned. The min keeps the start
    // within the list, giving an empty result if it is shorter than the mark.
    return {sounds.begin() + static_cast<std::ptrdiff_t>(std::min(traceMark_, sounds.size())), sounds.end()};
}

}  // namespace guntest
