// The proxy of the host's Thin on the other phone: the real template copied for the host's
// enemy, moved and turned as the host reports, and animated by the step the host's Thin takes,
// which reports the idle and the run back only when they change what the proxy shows.
#include "engine/animation/animator.h"
#include "tests/netthin/thin_match.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

namespace {

using netthin::ThinMatch;

class ProxyTest : public ThinMatch {
protected:
    game::NetThin& spawnProxy() {
        findHost();
        hostSends("SPAWN_NETWORK_ENEMY:e1:Thin:0");
        game::NetThin* proxy = games().liveProxy("e1");
        if (!proxy) throw std::runtime_error("no proxy");
        frames(2);
        return *proxy;
    }
    static engine::Animator& animatorOf(game::NetThin& proxy) {
        return *proxy.gameObject().getComponent<engine::Animator>();
    }
};

TEST_F(ProxyTest, TheProxyTakesTheHostsPositionAndTurnAtOnce) {
    game::NetThin& proxy = spawnProxy();
    EXPECT_EQ(proxy.gameObject().tag(), "NetworkEnemy");
    EXPECT_EQ(proxy.gameObject().name(), "Thin");
    hostSends("UPDATE_ENEMY_POS_AND_ROT:e1:4.5;-1.5;0:0;1;0;0");
    EXPECT_EQ(proxy.transform().position(), (engine::Vec3{4.5f, -1.5f, 0}));
    EXPECT_TRUE(proxy.transform().turned());
    frames(30);
    EXPECT_EQ(proxy.transform().position(), (engine::Vec3{4.5f, -1.5f, 0})) << "nothing but the host moves it";
    hostSends("UPDATE_ENEMY_POS_AND_ROT:e1:1;2;0:0;0;0;1");
    EXPECT_EQ(proxy.transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_FALSE(proxy.transform().turned());
}

TEST_F(ProxyTest, EachAnimationNameActsOnlyWhenTheProxyDoesNotShowItAlready) {
    game::NetThin& proxy = spawnProxy();
    engine::Animator& animator = animatorOf(proxy);
    ASSERT_EQ(animator.currentStateName(), "RunThinIdle");
    hostReceived();

    struct Step {
        const char* name;
        const char* stateBefore;
        float runAfter;          // the run float once the name is applied
        bool reported;           // sent back as ENEMY_ANIMATION
        const char* stateAfter;  // a few frames later
    };
    const Step steps[] = {
        {"", "RunThinIdle", 0, false, "RunThinIdle"},
        {"ThinRun", "RunThinIdle", 1, true, "RunThinRun"},
        // Already running: the marker value stays and nothing goes back.
        {"ThinRun", "RunThinRun", 0.9f, false, "RunThinRun"},
        {"thinAttacks", "RunThinRun", 0.9f, false, "RunthinAttacks"},
        {"", "RunthinAttacks", 0, true, "RunthinAttacks"},
        {"Unknown", "RunthinAttacks", 0, false, "RunthinAttacks"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("\"") + step.name + "\" in " + step.stateBefore);
        ASSERT_EQ(animator.currentStateName(), step.stateBefore);
        if (animator.getFloat("ThinRun") > 0.5f) animator.setFloat("ThinRun", 0.9f);
        hostSends(std::string("UPDATE_ENEMY_ANIMATION:e1:") + step.name);
        EXPECT_EQ(proxy.current_animation, step.name);
        EXPECT_FLOAT_EQ(animator.getFloat("ThinRun"), step.runAfter);
        std::vector<std::string> back = enemyAnimations();
        if (step.reported)
            EXPECT_EQ(back, std::vector<std::string>{std::string("ENEMY_ANIMATION:e1:") + step.name});
        else
            EXPECT_TRUE(back.empty());
        frames(2);
        EXPECT_EQ(animator.currentStateName(), step.stateAfter);
    }
}

TEST_F(ProxyTest, AProxyWithoutAnAnimatorChangesNothing) {
    engine::Scene& s = scene();
    s.beginBuild();
    auto& bare = s.create("BareProxy").addComponent<game::NetThin>();
    s.endBuild();
    bare.current_animation = "before";
    bare.UpdateAnimator("ThinRun");
    EXPECT_EQ(bare.current_animation, "before");
}

}  // namespace
