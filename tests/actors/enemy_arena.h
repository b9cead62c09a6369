#pragma once
// A small level for the enemy tests: ground, the object pool with the enemy and projectile
// items, the score keeper and a stand-in hero tagged "Player" (no controller unless a test asks
// for one), run headless at one physics step per frame.

#include "actors/enemies/thin_enemy.h"
#include "actors/level/object_pooler.h"
#include "engine/core/engine.h"
#include "engine/runner/runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
class SinglePlayer;
class grab;
}  // namespace game

namespace enemytest {

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr float kGroundTop = -1.5f;

class EnemyArena : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene& scene() const;
    void frames(int count);

    // An enemy of class Enemy pooled under `tag`, standing on the ground at x, switched on.
    template <class Enemy>
    Enemy& spawn(const std::string& tag, float x) {
        return *spawnObject(tag, x).getComponent<Enemy>();
    }
    game::ThinEnemy& spawnThin(float x) { return spawn<game::ThinEnemy>("Thin", x); }
    // A pooled object of `tag` with its feet (the bottom of its hit box) on the ground at x.
    engine::GameObject& spawnObject(const std::string& tag, float x);
    // A trigger area with `tag`, centred at `at`.
    engine::GameObject& area(const std::string& tag, engine::Vec2 at, engine::Vec2 size = {0.4f, 0.4f});
    // Where the centre of the enemy's hit box is now (mirror, scale and the death clip's box
    // included).
    static engine::Vec2 hitBoxCentre(const game::EnemyModel& enemy);
    // An area with `tag` over the enemy's hit box for one physics step, then gone.
    void touch(const game::EnemyModel& enemy, const std::string& tag);
    // Over the enemy's hit box for `steps` physics steps (and frames), then gone.
    void touchFor(const game::EnemyModel& enemy, const std::string& tag, int steps);

    // The stand-in hero's controller, added on first use, so enemies can read its flags.
    game::SinglePlayer& heroController();
    // The grab area in play, open or closed as a test needs.
    game::grab& grabArea(bool open, engine::Vec2 at = {0, 0});

    // The pool without `tag`: its copies gone and none made again, as when every one is in use.
    void emptyPoolOf(const std::string& tag);

    void placeHero(float x);
    int points() const;
    // How often `trigger` was fired on `object` since the last call to markTrace().
    int fired(const std::string& object, const std::string& trigger) const;
    void markTrace();
    std::vector<nlohmann::json> soundsSinceMark() const;

    engine::GameObject* hero = nullptr;

protected:
    // What the arena is made of; an arena for another mode's enemies changes these.
    virtual std::vector<game::ObjectPoolItem> poolItems() const;  // the level's own pool list
    virtual void addHeroes(engine::Scene& scene) const;            // "Hero", tagged "Player"
    virtual unsigned seed() const { return 7; }

private:
    void build(engine::Scene& scene) const;

    std::unique_ptr<engine::HeadlessRun> run_;
    size_t traceMark_ = 0;
};

}  // namespace enemytest
