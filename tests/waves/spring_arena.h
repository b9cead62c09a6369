#pragma once
// The director arena with the Spring director: open a level, start it, and play it step by step.

#include "engine/platform/settings.h"
#include "tests/waves/director_arena.h"
#include "waves/wm_spring_one_floor_tenwave.h"

#include <optional>
#include <string>

namespace wavetests {

class SpringArena : public DirectorArena {
protected:
    game::WMSpringOneFloorTenwave* d_ = nullptr;

    // Loads the arena with `level` stored under "SelectedLevel" (none: the key is absent).
    void open(std::optional<std::string> level, ArenaOptions options = {}) {
        if (level) engine::Settings::setString("SelectedLevel", *level);
        d_ = &load<game::WMSpringOneFloorTenwave>(std::move(options));
    }
    // Picks the hero and runs until step 1's group is out.
    void start() {
        frames(1);
        pickHero();
        ASSERT_TRUE(framesUntil([this] { return d_->waveNumber == 1; }, 10));
    }
    // Beats everything and runs until step k's group is out; returns the frames from the first
    // frame in which the step before counted as cleared to the frame of the spawn.
    long beatAndAwait(int k) {
        beatEverything();
        const int64_t firstCleared = engine::Time::frameCount() + 1;
        EXPECT_TRUE(framesUntil([&] { return d_->waveNumber == k; }, 400)) << "step " << k;
        return static_cast<long>(engine::Time::frameCount() - firstCleared);
    }
    // Plays the level up to step k, its group out and not yet beaten.
    void playTo(int k) {
        start();
        for (int step = 2; step <= k; ++step) beatAndAwait(step);
    }
};

}  // namespace wavetests
