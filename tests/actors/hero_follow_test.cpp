// Follow keeps its object beside a target's circle, the offset scaled by the radius.
#include "actors/hero/follow.h"
#include "engine/physics/circle_collider.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Follow;

namespace {

// The follower starts at depth 4 and the target at depth 0, so a follower that copied the target's
// depth would miss the positions expected below.
class FollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        scene.beginBuild();
        target = &scene.create("Target");
        target->transform().setPosition({2, 3, 0});
        follower = &scene.create("Follower");
        follower->transform().setPosition({0, 0, 4});
        follow = &follower->addComponent<Follow>();
        scene.endBuild();
    }
    Vec3 at() const { return follower->transform().position(); }

    Scene scene{"follow"};
    GameObject* target = nullptr;
    GameObject* follower = nullptr;
    Follow* follow = nullptr;
};

TEST_F(FollowTest, SitsBesideTheCircleAtTheRadiusScaledOffset) {
    target->addComponent<CircleCollider>().setRadius(0.5f);
    follow->SetTarget(*target);
    struct Case {
        Vec3 offset;
        Vec3 expected;
    };
    // The x offset is added as it stands and only y is scaled by the radius. The third case gives
    // 2 - 0.5 - 1 = 0.5 and 3 - 4 * 0.5 = 1; the 9 in the first offset's z has no effect.
    for (Case c : {Case{{1, 2, 9}, {2 - 0.5f + 1, 3 + 2 * 0.5f, 4}}, Case{{0, 0, 0}, {1.5f, 3, 4}},
                   Case{{-1, -4, 0}, {0.5f, 1, 4}}}) {
        follow->offset = c.offset;
        scene.runFrame(1.0f / 60.0f);
        EXPECT_EQ(at(), c.expected) << c.offset.x << "," << c.offset.y;
    }
    // The offset of the last case, {-1, -4, 0}, is still in force here, which gives -6.5 and -2.
    target->transform().setPosition({-5, 0, 7});  // it keeps up, and keeps its own depth
    scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(at(), (Vec3{-5 - 0.5f - 1, -4 * 0.5f, 4}));
}

TEST_F(FollowTest, StaysPutWithoutATargetOrWithoutACircle) {
    scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(at(), (Vec3{0, 0, 4}));
    follow->SetTarget(*target);  // no circle on it
    scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(at(), (Vec3{0, 0, 4}));
    target->addComponent<CircleCollider>().setRadius(1);
    // The target can still move the follower during the frame that removes it, so the resting
    // position is read after that frame and then compared with the next one.
    target->destroy();  // at the end of this frame
    scene.runFrame(1.0f / 60.0f);
    const Vec3 last = at();
    EXPECT_FALSE(follow->target);
    scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(at(), last);
}

}  // namespace
