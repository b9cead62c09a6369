/*
 * Puts bosses into the enemies' arena and drives them by whole frames. SetUp has to run first,
 * since it registers the templates that spawnBoss copies. standingBoss and hit step the scene
 * themselves, while over only places an area and leaves the stepping to its caller. markTrace
 * stores an index into the collected trace, and soundsAndShakes reads from there on.
 */
#include "tests/actors/boss_arena.h"

#include "actors/bosses/boss_a.h"
#include "actors/bosses/boss_b.h"
#include "actors/bosses/boss_c.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/device.h"
#include "scenes/prefabs/bosses.h"
#include "scenes/prefabs/enemy_parts.h"

#include <cmath>

namespace enemytest {

void BossArena::SetUp() {
    EnemyArena::SetUp();
    engine::Device::reset();
    scenes::prefabs::registerBosses();
    // The pool took the level's items before the bosses were registered; their effects grow
    // from the first fetch.
    game::ObjectPooler* pool = game::ObjectPooler::SharedInstance();
    ASSERT_NE(pool, nullptr);
    for (const char* effect : {"BDeathFx", "RockHitFx"}) pool->itemsToPool.push_back({0, engine::Prefab{effect}, true});
}

game::BossModel& BossArena::spawnBoss(const char* name, float x) {
    // As a spawn point puts it: its feet on the ground.
    engine::GameObject* copy = scene().instantiate(name, {x, kGroundTop + scenes::prefabs::kEnemyStandHeight, 0});
    EXPECT_NE(copy, nullptr) << name;
    return *copy->getComponent<game::BossModel>();
}

game::BossModel& BossArena::standingBoss(const BossKind& kind) {
    // The tag goes before the spawn, because it only counts for bosses made afterwards.
    takeHeroOutOfPlay();
    game::BossModel& boss = spawnBoss(kind.name, 0);
    frames(2);
    EXPECT_FALSE(boss.smokePending);
    EXPECT_TRUE(boss.anim->isInState(kind.idleState));
    return boss;
}

// At most one cast fits. The numbers differ by class: 6 is hurt for Boss A but laugh for Boss B
// and Boss C.
void BossArena::setState(game::BossModel& boss, int value) {
    if (auto* a = dynamic_cast<game::bossA*>(&boss)) a->currentStateBehaviour = game::bossA::StateBehaviour(value);
    if (auto* b = dynamic_cast<game::BossB*>(&boss)) b->currentStateBehaviour = game::BossB::StateBehaviour(value);
    if (auto* c = dynamic_cast<game::bossC*>(&boss)) c->currentStateBehaviour = game::bossC::StateBehaviour(value);
}

engine::GameObject& BossArena::over(const game::BossModel& boss, const std::string& tag) {
    engine::Vec3 at = boss.transform().position();
    return area(tag, {at.x, at.y});
}

void BossArena::hit(const game::BossModel& boss, const std::string& tag) {
    engine::GameObject& object = over(boss, tag);
    frames(1);
    object.destroy();
    // Lets the removal take effect, so the next hit is a fresh touch and eight calls can count as
    // eight.
    frames(1);
}

void BossArena::giveHeroABody() {
    // A repeated call keeps the first collider instead of adding a second.
    if (hero->getComponent<engine::BoxCollider>()) return;
    engine::Scene& s = scene();
    s.beginBuild();
    hero->addComponent<engine::BoxCollider>().setSize({0.5f, 1.3f});
    s.endBuild();
}

// Only the tag changes; the object stays, so `hero` remains usable.
void BossArena::takeHeroOutOfPlay() { hero->setTag("Untagged"); }

// Rounds to the nearest frame, as truncating would lose one when the float quotient lands just
// below a whole number, such as 106.999.
void BossArena::seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }

void BossArena::markTrace() {
    // The base's mark serves fired(); mark_ is kept beside it for the sounds.
    EnemyArena::markTrace();
    mark_ = engine::Trace::collected().size();
}

std::vector<std::string> BossArena::soundsAndShakes() const {
    std::vector<std::string> seen;
    const auto& events = engine::Trace::collected();
    for (size_t i = mark_; i < events.size(); ++i) {
        // An event without "ev" reads as empty and matches neither kind.
        const std::string ev = events[i].value("ev", "");
        if (ev == "sound") seen.push_back(events[i].value("clip", ""));
        else if (ev == "vibrate") seen.push_back("vibrate");
    }
    return seen;
}

}  // namespace enemytest
