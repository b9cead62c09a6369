#pragma once
// A headless run of the game's own scenes: a clean engine and settings store before and after
// each test, the game's scenes registered, and the run finished before the engine is cleared.

#include "app/game_setup.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/settings.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <memory>

namespace support {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        engine::Settings::reset();
        app::registerGame();
    }
    void TearDown() override {
        if (run) run->finish();
        engine::Settings::reset();
        resetEngine();
    }

    void frames(long n) { ASSERT_EQ(run->step(n), n) << run->error(); }
    engine::Scene& scene() const { return *engine::SceneManager::active(); }

    std::unique_ptr<engine::HeadlessRun> run;
};

}  // namespace support
