#pragma once
// A small stage for the hero's fight rules: ground, the object pool with the slap (and the
// stones, when a test asks for them), and one hero object with every scene reference the
// controller uses, but an animator without clips, so a test calls the clip events itself and
// reads the triggers from the trace. One physics step per frame.

#include "actors/hero/single_player.h"
#include "engine/core/engine.h"
#include "engine/runner/runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class Image;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace herorig {

constexpr float kFrame = 0.02f;
constexpr float kGroundTop = -1.0f;

struct RigOptions {
    bool stones = false;    // the pool holds stones ("bullet")
    bool slaps = true;      // the pool holds slaps ("shapalagh")
    bool titleHero = true;  // the hero choice picked the title hero
};

class HeroRig : public ::testing::Test {
protected:
    void SetUp() override { open({}); }
    void TearDown() override;
    // Builds the stage anew; SetUp opens it with the defaults.
    void open(RigOptions options);

    void frames(int count);
    // Frames for about `seconds` of real time.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    engine::Scene& scene() const;
    // A script line for the next frame: "key G", "axis Horizontal -1".
    void next(const std::string& command);

    // A trigger area tagged `tag` over the hero's body, until the test removes it.
    engine::GameObject& touching(const std::string& tag);
    // A stand-in enemy tagged `tag` inside the grab area.
    engine::GameObject& enemyInGrabArea(const std::string& tag = "Thin");
    void openGrabArea(bool open);

    // Trace reading since the last mark.
    void mark();
    int fired(const std::string& trigger) const;
    int triggersFired() const;
    std::vector<nlohmann::json> sounds() const;

    float health() const { return hero->healthstat.CurrentVal(); }

    game::SinglePlayer* hero = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::BoxCollider* grabBox = nullptr;
    engine::GameObject *shootbtn = nullptr, *jumpbtn = nullptr, *grabbtn = nullptr;
    engine::Image *grabRing = nullptr, *diveRing = nullptr, *spinRing = nullptr;

private:
    std::unique_ptr<engine::HeadlessRun> run_;
    size_t mark_ = 0;
};

}  // namespace herorig
