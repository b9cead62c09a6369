#pragma once
// A small level for the enemy tests: ground, the object pool with the enemy and projectile
// items, the score keeper and a stand-in hero tagged "Player" (no controller unless a test asks
// for one), run headless at one physics step per frame.

#include "actors/enemies/thin_enemy.h"
#include "engine/core/engine.h"
#include "engine/runner/runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

    // A Thin from the pool, placed on the ground at x and switched on.
    game::ThinEnemy& spawnThin(float x);
    // A trigger area with `tag`, centred at `at`.
    engine::GameObject& area(const std::string& tag, engine::Vec2 at, engine::Vec2 size = {0.4f, 0.4f});
    // An area with `tag` over the Thin's hit box for one physics step, then gone.
    void touch(const game::ThinEnemy& thin, const std::string& tag);
    // Over the Thin's hit box for `steps` physics steps (and frames), then gone.
    void touchFor(const game::ThinEnemy& thin, const std::string& tag, int steps);

    // The stand-in hero's controller, added on first use, so enemies can read its flags.
    game::SinglePlayer& heroController();
    // The grab area in play, open or closed as a test needs.
    game::grab& grabArea(bool open, engine::Vec2 at = {0, 0});

    void placeHero(float x);
    int points() const;
    // How often `trigger` was fired on `object` since the last call to markTrace().
    int fired(const std::string& object, const std::string& trigger) const;
    void markTrace();
    std::vector<nlohmann::json> soundsSinceMark() const;

    engine::GameObject* hero = nullptr;

private:
    std::unique_ptr<engine::HeadlessRun> run_;
    size_t traceMark_ = 0;
};

}  // namespace enemytest
