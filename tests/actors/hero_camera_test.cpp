// The level camera's lead, threshold, bounds and damped settling, and the effect lifetime.
#include "actors/hero/camera_lerp_follow.h"
#include "actors/hero/explosion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using game::CameraLerpFollow;
using game::Explosion;

namespace {

// Sixty of these make one second, which turns the frame counts below into times: 600 frames are 10
// s.
constexpr float kFrame = 1.0f / 60.0f;

// The scene owns the objects behind the raw pointers, so after destroyAll they must not be used
// until build has set them again.
class CameraTest : public ::testing::Test {
protected:
    // A hero tagged "Player" and a camera whose scene target is a marker at `sceneTarget`.
    void build(Vec3 heroAt, Vec3 sceneTarget = {0, 0, 0}, Vec3 cameraAt = {0, 0, -10}) {
        Time::reset();
        scene.beginBuild();
        hero = &scene.create("Hero");
        hero->setTag("Player");
        hero->transform().setPosition(heroAt);
        GameObject& marker = scene.create("CameraTarget");
        marker.transform().setPosition(sceneTarget);
        GameObject& rig = scene.create("Rig");
        // Starts under a parent so that the set-up test can see the camera being detached from it.
        camera = &scene.create("Camera", &rig);
        camera->transform().setPosition(cameraAt);
        follow = &camera->addComponent<CameraLerpFollow>();
        follow->target = &marker;
        follow->maxXAndY = {100, 100};  // the set-up puts the level's bounds back
        scene.endBuild();
    }
    void frames(int n, Vec3 heroStep = {}) {
        for (int i = 0; i < n; ++i) {
            // The hero moves before the frame runs, so the camera meets this step in the same
            // frame.
            hero->transform().setPosition(hero->transform().position() + heroStep);
            scene.runFrame(kFrame);
        }
    }
    Vec3 cameraAt() const { return camera->transform().position(); }

    Scene scene{"camera"};
    GameObject* hero = nullptr;
    GameObject* camera = nullptr;
    CameraLerpFollow* follow = nullptr;
};

TEST_F(CameraTest, SetUpTakesTheLevelBoundsAndTheHeroButMeasuresFromTheSceneTarget) {
    build({-3, 0, 0}, {0, 0, 2});
    frames(1);
    EXPECT_EQ(follow->target.get(), hero);
    EXPECT_EQ(follow->maxXAndY, (Vec2{5.3f, 0.8f}));
    EXPECT_EQ(follow->minXAndY, (Vec2{-14, 0}));
    // -10 - 2 = -12; with the hero at z 0 this is also the depth at which the camera settles.
    EXPECT_FLOAT_EQ(follow->offsetZ, -12);  // camera z - scene target z
    EXPECT_EQ(camera->parent(), nullptr);
    // The first step sees the hero 3 units left of the scene target: a full lead to the left.
    EXPECT_EQ(follow->lookAheadPos, (Vec3{-3, 0, 0}));
    EXPECT_LT(cameraAt().z, -10);  // on its way to the hero's depth plus the offset
    frames(600);
    EXPECT_NEAR(cameraAt().z, -12, 1e-3);
}

TEST_F(CameraTest, WithoutASceneTargetTheCameraStaysPut) {
    build({1, 0, 0});
    // With the target cleared, the tagged hero is not taken up in its place, even while it walks
    // 30 * 0.2 = 6 units.
    follow->target.reset();
    frames(30, {0.2f, 0, 0});
    EXPECT_EQ(follow->target.get(), nullptr);
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10}));
}

TEST_F(CameraTest, LeadIsRenewedOnlyByMovesAboveTheThresholdAndDrainsAtItsReturnSpeed) {
    struct Case {
        float stepPerFrame;
        float leadAfterOneSecond;
    };
    // Steps of 0.2 renew the full lead of 3 units towards the side of the move. A step of 0.1
    // counts like standing still: the lead of 3 drains at 0.5 per second and is down to 2.5 after
    // 60 frames.
    for (Case c : {Case{0.2f, 3.0f}, Case{-0.2f, -3.0f}, Case{0.1f, 2.5f}, Case{0.0f, 2.5f}}) {
        build({0, 0, 0});
        // Gets the first step out of the way, so that it cannot overwrite the lead written next.
        frames(1);
        follow->lookAheadPos = {3, 0, 0};
        frames(60, {c.stepPerFrame, 0, 0});
        EXPECT_NEAR(follow->lookAheadPos.x, c.leadAfterOneSecond, 1e-3) << "step " << c.stepPerFrame;
        // The next build fills the same scene; without this the old hero tagged "Player" would
        // still be in it.
        scene.destroyAll();
    }
}

TEST_F(CameraTest, SettlesOnTheHeroWithoutOvershootingAndStaysInsideTheBounds) {
    // Hero and scene target coincide, so no lead can carry the camera past x 0 on its way from -2.
    build({0, 0.4f, 0}, {0, 0.4f, 0}, {-2, 0.4f, -10});
    float previous = cameraAt().x;
    for (int i = 0; i < 600; ++i) {
        frames(1);
        EXPECT_GE(cameraAt().x, previous - 1e-5f);
        EXPECT_LE(cameraAt().x, 0.0f + 1e-5f);
        previous = cameraAt().x;
    }
    EXPECT_NEAR(cameraAt().x, 0, 1e-3);
    EXPECT_NEAR(cameraAt().y, 0.4f, 1e-3);

    struct Case {
        Vec3 hero;
        float x, y;
    };
    for (Case c : {Case{{40, 9, 0}, 5.3f, 0.8f}, Case{{-40, -9, 0}, -14, 0}, Case{{-13, 0.5f, 0}, -13, 0.5f}}) {
        hero->transform().setPosition(c.hero);
        // Each jump brings a full lead, which needs 3 / 0.5 = 6 s, or 360 frames, to drain; the
        // other 240 let the camera settle on the hero or the bound.
        frames(600);
        EXPECT_NEAR(cameraAt().x, c.x, 1e-3) << c.hero.x;
        EXPECT_NEAR(cameraAt().y, c.y, 1e-3) << c.hero.x;
    }
}

TEST_F(CameraTest, AHeroWalkingRightPastTheEdgeLeavesTheCameraAtTheBound) {
    build({0, 0, 0});
    frames(600, {0.2f, 0, 0});  // ends far beyond x = 2.3 with the full lead
    EXPECT_FLOAT_EQ(cameraAt().x, 5.3f);
    // The hero walks another 12 units, and the camera has to hold the bound exactly instead of
    // creeping past it.
    frames(60, {0.2f, 0, 0});
    EXPECT_FLOAT_EQ(cameraAt().x, 5.3f);
}

TEST(ExplosionTest, DestroysItsObjectOnceItsLifetimeIsReached) {
    struct Case {
        float maxLifeTime;
        int framesAlive;  // frames after which the object is gone
    };
    // The object goes in the first frame whose total time reaches the limit. For 0.96, 57 frames
    // give 0.95 and are too few, while 58 give about 0.967. A limit of 0 still lasts until the
    // first frame runs.
    for (Case c : {Case{0.0f, 1}, Case{0.5f, 30}, Case{0.96f, 58}}) {
        Time::reset();
        Scene scene("fx");
        scene.beginBuild();
        GameObject& fx = scene.create("Fx");
        fx.addComponent<Explosion>().maxLifeTime = c.maxLifeTime;
        scene.endBuild();
        Handle<GameObject> handle(fx);
        // Runs one frame fewer than framesAlive, so the handle is checked on both sides of the
        // deciding frame.
        for (int i = 1; i < c.framesAlive; ++i) scene.runFrame(kFrame);
        EXPECT_TRUE(handle) << c.maxLifeTime;
        scene.runFrame(kFrame);
        EXPECT_FALSE(handle) << c.maxLifeTime;
    }
}

}  // namespace
