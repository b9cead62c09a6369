#pragma once
// The enemy arena for the two-player Thin: the two-player level's pool and two stand-in heroes
// tagged "brumkel" and "zaravuvaze" in place of the one tagged "Player".

#include "actors/enemies/multi_off_thin.h"
#include "tests/actors/enemy_arena.h"

#include <optional>
#include <string>

namespace enemytest {

class TwoHeroArena : public EnemyArena {
protected:
    void SetUp() override;

    // Places a hero at x (switched on), or switches it off (nullopt) so no lookup finds it.
    void placeHeroes(std::optional<float> oneX, std::optional<float> twoX);
    // A pooled two-player Thin standing on the ground at x, switched on, at rest.
    game::MultiOffThin& spawnThin(float x);
    // A trigger area with `tag` over the Thin's hit box, until the test removes it.
    engine::GameObject& areaOver(const game::MultiOffThin& thin, const std::string& tag);

    using EnemyArena::fired;
    int fired(const std::string& trigger) const;  // on the Thins, since markTrace()

    std::vector<game::ObjectPoolItem> poolItems() const override;
    void addHeroes(engine::Scene& scene) const override;
    unsigned seed() const override { return 11; }

    engine::GameObject* heroOne = nullptr;
    engine::GameObject* heroTwo = nullptr;
};

}  // namespace enemytest
