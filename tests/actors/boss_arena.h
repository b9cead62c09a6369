#pragma once
// The enemies' small level with the boss templates and their pooled effects: a boss is a fresh
// copy of its template, standing on the ground; the stand-in hero tagged "Player" can be given a
// body shape (so sight areas see it) or be taken out of play (so a boss has no hero to chase).

#include "actors/bosses/boss_model.h"
#include "tests/actors/enemy_arena.h"

#include <string>
#include <vector>

namespace enemytest {

// What the tests need to know of each boss: its template, its idle state's name and the values
// of its last three StateBehaviour members.
struct BossKind {
    const char* name;
    const char* idleState;
    int laugh, hurt, dead;
};
inline constexpr BossKind kBossA{"BossA", "bossidle", 5, 6, 7};
inline constexpr BossKind kBossB{"BossB", "bossidle", 6, 7, 8};
inline constexpr BossKind kBossC{"BossC", "BossCidle", 6, 7, 8};
inline constexpr int kIdle = 0, kWalk = 1;

class BossArena : public EnemyArena {
protected:
    void SetUp() override;

    // A copy of the template `name` ("BossA", "BossB", "BossC") standing on the ground at x.
    template <class Boss>
    Boss& spawnBossAs(const char* name, float x) {
        return *dynamic_cast<Boss*>(&spawnBoss(name, x));
    }
    game::BossModel& spawnBoss(const char* name, float x);
    // A boss with no hero to chase, past its spawn smoke, standing idle.
    game::BossModel& standingBoss(const BossKind& kind);

    // Sets the StateBehaviour value through the class's own field.
    static void setState(game::BossModel& boss, int value);

    // A trigger area with `tag` over the boss's hit box; gone again with the next frame.
    engine::GameObject& over(const game::BossModel& boss, const std::string& tag);
    // A touch of one frame over the boss's hit box, then the area is gone and a frame more runs.
    void hit(const game::BossModel& boss, const std::string& tag);

    // The stand-in hero's body shape, made on first use.
    void giveHeroABody();
    // No object tagged "Player" for bosses made after this.
    void takeHeroOutOfPlay();

    // Runs frames until `seconds` of game time have passed.
    void seconds(float s);
    // Marks the trace for fired(), soundsSinceMark() and soundsAndShakes().
    void markTrace();
    // The clips played and "vibrate" for each vibration since markTrace(), in order.
    std::vector<std::string> soundsAndShakes() const;

private:
    size_t mark_ = 0;
};

}  // namespace enemytest
