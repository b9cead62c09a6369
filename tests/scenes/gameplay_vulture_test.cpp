// The vulture over the level: it sets off toward -x at 10 units per second, turns at each end of
// its patrol, shows mirrored while it flies toward +x, and coasts through the attack area on
// whatever velocity it had, steering again once it is out.
#include "actors/enemies/vulture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "tests/scenes/gameplay_hero_level.h"

#include <cmath>

using namespace herotest;

namespace {

class VultureLevel : public HeroLevel {
protected:
    float centreOf(const std::string& name) { return object(name).transform().position().x; }
    float halfWidth(const std::string& name) {
        return object(name).getComponent<engine::BoxCollider>()->size().x / 2;
    }
};

TEST_F(VultureLevel, PatrolsBetweenItsTurningPointsAndCoastsThroughTheAttackArea) {
    frames(2);
    game::vulture& bird = *object("vulture").getComponent<game::vulture>();
    engine::Rigidbody& body = *bird.body;
    EXPECT_FLOAT_EQ(body.velocity().x, -10);
    EXPECT_FALSE(bird.sprite->flipX());
    const float y = bird.transform().position().y;

    const float areaLeft = centreOf("VAttackArea") - halfWidth("VAttackArea");
    const float areaRight = centreOf("VAttackArea") + halfWidth("VAttackArea");
    int turns = 0, coastingFrames = 0;
    bool lastLeft = true;
    for (int frame = 0; frame < 60 * 12 && turns < 3; ++frame) {
        frames(1);
        const float x = bird.transform().position().x;
        const float vx = body.velocity().x;
        if (bird.movingLeft != lastLeft) {
            ++turns;
            lastLeft = bird.movingLeft;
            // Turned by the point at that end: VpointB at the left, VpointA at the right.
            EXPECT_LT(std::fabs(x - centreOf(bird.movingLeft ? "VpointA" : "VpointB")), 1.0f);
        }
        const bool inArea = x > areaLeft - 0.7f && x < areaRight + 0.7f;  // with the bird's own half width
        if (!bird.patrolling) {
            ++coastingFrames;
            EXPECT_TRUE(inArea) << "only the attack area stops the steering, at x " << x;
            EXPECT_GT(std::fabs(vx), 8.5f) << "coasting on, slowed by a little drag";
            EXPECT_LT(std::fabs(vx), 10.0f);
        } else {
            EXPECT_FLOAT_EQ(vx, bird.movingLeft ? -10.0f : 10.0f);
            EXPECT_EQ(bird.sprite->flipX(), !bird.movingLeft);
        }
        EXPECT_NEAR(bird.transform().position().y, y, 1e-3f) << "no gravity";
    }
    EXPECT_EQ(turns, 3);
    EXPECT_GT(coastingFrames, 20) << "it crossed the attack area more than once";
}

}  // namespace
