#pragma once
// The real level scene "GamePlay" run headless at 60 frames per second, for the hero's tests:
// a pick by its button, frames, and the objects of the level. Its wave director is switched off
// as it comes into play, so no wave joins in.

#include "actors/hero/single_player.h"
#include "engine/core/engine.h"
#include "engine/runner/runner.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace herotest {

class HeroLevel : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        run = support::startHeadless("GamePlay", "2 deactivate WMSpringOneFloorObj\n");
    }
    void TearDown() override {
        if (run) run->finish();
        support::resetEngine();
    }

    // Script lines for the next frame: "press SelectBrumkel", "key Space", "axis Horizontal 1".
    void next(const std::string& command) {
        ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " " + command)) << run->error();
    }
    void frames(long n) { ASSERT_EQ(run->step(n), n) << run->error(); }
    // Picks a hero by its button (once the level is running) and lets it land on the ground.
    game::SinglePlayer& pick(const char* handler) {
        frames(2);
        next(std::string("press ") + handler);
        frames(60);
        game::SinglePlayer* hero = game::SinglePlayer::Instance();
        if (!hero) ADD_FAILURE() << "no hero plays after " << handler;
        return *hero;
    }
    void axis(float value) { next("axis Horizontal " + std::to_string(value)); }

    engine::Scene& scene() { return *engine::SceneManager::active(); }
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* o = scene().findIncludingInactive(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }

    std::unique_ptr<engine::HeadlessRun> run;
};

}  // namespace herotest
