#pragma once
// The director arena with the two-player director, its bosses in the pool: open a level, start
// it, and play it wave by wave.

#include "engine/platform/settings.h"
#include "tests/waves/director_arena.h"
#include "twoplayer/multi_off_wm_spring_one_floor.h"

#include <optional>
#include <string>

namespace twoplayertests {

using wavetests::ArenaOptions;

class TwoPlayerArena : public wavetests::DirectorArena {
protected:
    game::MultiOffWMSpringOneFloor* d_ = nullptr;

    // Loads the arena with `level` stored under "SelectedLevel" (none: the key is absent).
    void open(std::optional<std::string> level, ArenaOptions options = {}) {
        if (level) engine::Settings::setString("SelectedLevel", *level);
        options.pooledBosses = true;
        d_ = &load<game::MultiOffWMSpringOneFloor>(std::move(options));
    }
    // Whether wave k's group is out.
    bool spawned(int k) const { return d_->activeStep() == k && !d_->spawnPending; }
    // Picks the hero and runs until wave 1's group is out.
    void start() {
        frames(1);
        pickHero();
        ASSERT_TRUE(framesUntil([this] { return spawned(1); }, 10));
    }
    // Beats everything and runs until wave k's group is out; returns the frames from the first
    // frame in which the wave before counted as cleared to the frame of the spawn.
    long beatAndAwait(int k) {
        beatEverything();
        const int64_t firstCleared = engine::Time::frameCount() + 1;
        EXPECT_TRUE(framesUntil([&] { return spawned(k); }, 400)) << "wave " << k;
        return static_cast<long>(engine::Time::frameCount() - firstCleared);
    }
    // Plays the level up to wave k, its group out and not yet beaten.
    void playTo(int k) {
        start();
        for (int wave = 2; wave <= k; ++wave) beatAndAwait(wave);
    }
};

}  // namespace twoplayertests
