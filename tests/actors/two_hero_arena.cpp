/*
 * Swaps the arena's single hero for two that a test can place or hide separately. addHeroes
 * creates and tags them, SetUp looks them up by name, and placeHeroes works through the pointers
 * found there. spawnThin and areaOver then supply the enemy and the trigger areas laid over it.
 */
#include "tests/actors/two_hero_arena.h"

#include "engine/physics/rigidbody.h"
#include "scenes/gameplay/pool_items.h"
#include "scenes/prefabs/thin.h"

namespace enemytest {

void TwoHeroArena::SetUp() {
    // The base set-up comes first, because the lookups below need the heroes to exist already.
    EnemyArena::SetUp();
    heroOne = scene().find("HeroOne");
    heroTwo = scene().find("HeroTwo");
}

std::vector<game::ObjectPoolItem> TwoHeroArena::poolItems() const { return scenes::gameplay::twoPlayerPoolItems(); }

void TwoHeroArena::addHeroes(engine::Scene& scene) const {
    scene.create("HeroOne").setTag(game::MultiOffThin::kHeroOneTag);
    scene.create("HeroTwo").setTag(game::MultiOffThin::kHeroTwoTag);
}

void TwoHeroArena::placeHeroes(std::optional<float> oneX, std::optional<float> twoX) {
    for (auto [standIn, x] : {std::pair{heroOne, oneX}, std::pair{heroTwo, twoX}}) {
        standIn->setActive(x.has_value());
        // A hero given no x is switched off but keeps its last position.
        if (x) standIn->transform().setPosition({*x, kGroundTop + 1.4f, 0});
    }
}

game::MultiOffThin& TwoHeroArena::spawnThin(float x) {
    auto& thin = spawn<game::MultiOffThin>("Thin", x);
    // A reused Thin comes back at rest, as from the pool's first fill.
    if (auto* body = thin.gameObject().getComponent<engine::Rigidbody>()) body->setVelocity({0, 0});
    return thin;
}

engine::GameObject& TwoHeroArena::areaOver(const game::MultiOffThin& thin, const std::string& tag) {
    return area(tag, hitBoxCentre(thin));
}

// Needs the header's using-declaration: without it this overload would hide the two-argument one
// it calls.
int TwoHeroArena::fired(const std::string& trigger) const { return fired(scenes::prefabs::kMultiOffThin, trigger); }

}  // namespace enemytest
