// The level's pool list against the wave programs: the pool makes enough of every kind up front
// that no wave's group makes it grow, and enough life bottles for those still lying about.
#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "scenes/gameplay/pool_items.h"
#include "tests/support/headless.h"
#include "waves/programs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using game::waves::Kind;
using game::waves::WaveProgram;

TEST(GamePlayPool, EveryWaveOfEveryProgramFitsTheAmountsThePoolMakesUpFront) {
    support::resetEngine();
    app::registerGame();
    // Kinds not built yet get stand-ins, so the list gives every item.
    for (const char* tag : {"Thin", "Fat", "Dog", "MuzziYellow", "MuzziGreen", "MuzziHell"})
        if (!engine::Templates::has(tag)) engine::Templates::define(tag, tag, [](engine::GameObject&) {});
    std::map<std::string, int> amounts;
    for (const game::ObjectPoolItem& item : scenes::gameplay::levelPoolItems()) {
        amounts[item.objectToPool.name] = item.amountToPool;
        EXPECT_TRUE(item.shouldExpand) << item.objectToPool.name << ": a fetch never comes back empty";
    }

    const WaveProgram& (*programs[])() = {game::waves::graveFiveWaves,      game::waves::graveTenWaves,
                                          game::waves::graveTwentyWaves,    game::waves::graveInfinityWaves,
                                          game::waves::winterFiveWaves,     game::waves::winterTenWaves,
                                          game::waves::winterTwentyWaves,   game::waves::winterInfinityWaves};
    // A bottle lies 50 s unless drunk; at a brisk ten seconds a wave, five waves' bottles at once.
    constexpr size_t kWavesABottleOutlasts = 5;
    for (auto program : programs) {
        const WaveProgram& p = program();
        std::vector<int> bottles;
        for (size_t k = 0; k < p.waves.size(); ++k) {
            std::map<std::string, int> group;
            for (const game::waves::Spawn& spawn : p.waves[k].group)
                if (!game::waves::isBoss(spawn.kind)) group[std::string(tagOf(spawn.kind))] += spawn.times;
            for (const auto& [tag, count] : group)
                EXPECT_LE(count, amounts[tag]) << p.name << ", wave " << k + 1 << ": " << tag;
            bottles.push_back(group["lifebottle"]);
        }
        for (size_t k = 0; k + kWavesABottleOutlasts <= bottles.size(); ++k) {
            int lying = 0;
            for (size_t i = k; i < k + kWavesABottleOutlasts; ++i) lying += bottles[i];
            EXPECT_LE(lying, amounts["lifebottle"]) << p.name << ", waves " << k + 1 << " on";
        }
    }
    support::resetEngine();
}

}  // namespace
