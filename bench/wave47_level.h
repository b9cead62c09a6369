#pragma once
// The real level scene at its heaviest wave, for timing: "GamePlay" run headless on the Grave
// fifty-wave level with the main hero picked, the director put at wave 47 through its plain
// step fields, and the wave's enemies let loose on the hero for a few seconds. Its settings
// store lives in a temporary folder of its own.

#include "engine/runner/runner.h"

#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace bench {

// What a frame of the level holds, as counters for the benchmark's table.
struct LevelCounts {
    int enemies = 0;      // active enemies and bosses
    int bottles = 0;      // active life bottles
    int projectiles = 0;  // stones and arrows in flight
    int effects = 0;      // active pooled effects (deaths, hits, bat clouds, the slap)
};

class Wave47Level {
public:
    static constexpr int kWave = 47;

    Wave47Level();
    ~Wave47Level();

    // Builds the level afresh and plays it until the wave is out and has closed on the hero.
    void rebuild();
    // Live play: time runs at scale 1, the hero is alive, the box whole and every enemy the
    // wave spawned still active.
    bool live() const;
    // One headless frame of 1/60 s.
    void frame();

    engine::Scene& scene() const;
    LevelCounts counts() const;
    int spawnedEnemies() const { return spawnedEnemies_; }

private:
    std::string userDir_;
    std::unique_ptr<engine::HeadlessRun> run_;
    int spawnedEnemies_ = 0;
};

}  // namespace bench
