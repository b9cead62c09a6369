#pragma once
// A small level for the two-player Thin: ground, the two-player level's pool, the score keeper
// and two stand-in heroes tagged "brumkel" and "zaravuvaze", run headless at one physics step
// per frame with a fixed seed.

#include "actors/enemies/multi_off_thin.h"
#include "engine/core/engine.h"
#include "engine/runner/runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace multiofftest {

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr float kGroundTop = -1.5f;

class ThinArena : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene& scene() const;
    void frames(int count);

    // Places a hero at x (switched on), or switches it off (nullopt) so no lookup finds it.
    void placeHeroes(std::optional<float> oneX, std::optional<float> twoX);
    // A pooled two-player Thin standing on the ground at x, switched on, at rest.
    game::MultiOffThin& spawnThin(float x);
    // A trigger area with `tag` over the Thin's hit box, until the test removes it.
    engine::GameObject& areaOver(const game::MultiOffThin& thin, const std::string& tag);

    int fired(const std::string& trigger) const;  // on the Thins, since markTrace()
    void markTrace();

    engine::GameObject* heroOne = nullptr;
    engine::GameObject* heroTwo = nullptr;

private:
    std::unique_ptr<engine::HeadlessRun> run_;
    size_t traceMark_ = 0;
};

}  // namespace multiofftest
