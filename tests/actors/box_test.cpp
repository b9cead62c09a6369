// The treasure box: blows by tag, the low-health blink with its alarm, slow healing that stops
// while the box is under attack or switched off, the health bar's ten seconds, and the break
// that ends the level.
#include "actors/level/box.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/ads.h"
#include "engine/render/sprite_renderer.h"
#include "services/admob_manager.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using game::box;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDarkRed{0.7264151f, 0, 0, 1};
constexpr Color kLightRed{0.8584906f, 0.2713154f, 0.2713154f, 1};

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        Physics::resetSettings();
        Ads::reset();
        Ads::configure(AdsConfig{});
        Trace::collect(true);
        box::BoxDestoryed = false;
        SceneManager::registerScene("Level", [this](Scene& scene) { build(scene); });
        SceneManager::registerScene("Menu", [](Scene&) {});
    }
    void TearDown() override {
        support::resetEngine();
        Ads::reset();
        Physics::resetSettings();
    }

    // A level holding the box at (0, 5), floating (no gravity), with its bar and panel.
    void open(float health, float maxHealth = 30.0f) {
        startHealth_ = health;
        maxHealth_ = maxHealth;
        SceneManager::load("Level");
    }

    void build(Scene& scene) {
        GameObject& object = scene.create("box");
        object.setTag("box");
        object.transform().setPosition({0, 5, 0});
        body = &object.addComponent<Rigidbody>();
        body->setGravityScale(0.0f);
        object.addComponent<BoxCollider>().setSize({1, 1});
        sprite = &object.addComponent<SpriteRenderer>();
        object.addComponent<Animator>();
        treasure = &object.addComponent<box>();
        treasure->boxstat.BoxmaxVal = maxHealth_;
        treasure->boxstat.BoxcurrentVal = startHealth_;
        treasure->boxhitting = "boxhitting";
        treasure->boxabtdes = "boxabtdes";
        bar = &scene.create("boxhealthbar");
        bar->setActive(false);
        treasure->boxhealthbar = bar;
        alert = &scene.create("boxAlert");
        alert->setActive(false);
        treasure->boxAlert = alert;
        if (withAds) scene.create("AdmobManager").addComponent<game::AdmobManager>();
    }

    // An enemy's hit area around the box, out of play until it strikes; wide enough to keep
    // touching the box however far the blows push it.
    GameObject& attacker(const std::string& tag) {
        GameObject& area = SceneManager::active()->create(tag + "-area");
        area.setTag(tag);
        area.transform().setPosition({0, 5, 0});
        area.addComponent<BoxCollider>().setSize({200, 200});
        area.getComponent<BoxCollider>()->setTrigger(true);
        area.setActive(false);
        return area;
    }
    // Two frames hold at least one physics step, where contacts begin and end.
    void strike(GameObject& area) {
        area.setActive(true);
        frames(2);
    }
    void leave(GameObject& area) {
        area.setActive(false);
        frames(2);
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) SceneManager::runFrame(kFrame);
    }
    static void seconds(double s) {
        double end = Time::time() + s;
        while (Time::time() < end - 1e-6) frames(1);
    }
    float health() const { return treasure->boxstat.BoxCurrentVal(); }
    static int traced(const std::string& ev, const std::string& key, const std::string& value) {
        int n = 0;
        for (const auto& e : Trace::collected())
            if (e.value("ev", "") == ev && e.value(key, "") == value) ++n;
        return n;
    }

    bool withAds = false;
    Rigidbody* body = nullptr;
    SpriteRenderer* sprite = nullptr;
    box* treasure = nullptr;
    GameObject* bar = nullptr;
    GameObject* alert = nullptr;
    float startHealth_ = 30.0f;
    float maxHealth_ = 30.0f;
};

TEST_F(BoxTest, EachAttackersBlowHurtsSoundsAndPushesTheBoxSideways) {
    struct Case {
        const char* tag;
        float damage;
        int hitAnimations;
        float pushX;
    } cases[] = {
        {"thinhits", 1, 1, 3},   {"fathits", 2, 1, -4}, {"MHbullet", 1, 0, -2},
        {"playerhits", 0, 0, 0}, {"bullet", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        open(20);
        frames(1);
        body->setVelocity({0, -1});  // falling when struck
        Trace::clearCollected();
        strike(attacker(c.tag));
        EXPECT_FLOAT_EQ(health(), 20 - c.damage);
        EXPECT_EQ(traced("sound", "clip", "boxhitting"), c.damage > 0 ? 1 : 0);
        EXPECT_EQ(traced("trigger", "trigger", "boxhits"), c.hitAnimations);
        EXPECT_EQ(treasure->underAttack, c.damage > 0);
        EXPECT_NEAR(body->velocity().x, c.pushX, 1e-4);
        EXPECT_NEAR(body->velocity().y, -1.0f, 1e-4);  // its own fall, not its height
    }
}

TEST_F(BoxTest, ABlowNeverTakesHealthBelowZeroAndTheBreakEndsTheLevel) {
    for (bool ads : {true, false}) {
        SCOPED_TRACE(ads ? "with the advertising manager" : "without one");
        withAds = ads;
        AdsConfig noFill;
        noFill.loadSeconds = 0;
        noFill.failLoads = "no fill";  // no video ever loads
        Ads::configure(noFill);
        open(0.5f);
        frames(3);
        int loadsBefore = traced("ad", "call", "load");
        strike(attacker("fathits"));
        EXPECT_EQ(health(), 0.0f);
        EXPECT_TRUE(box::BoxDestoryed);
        EXPECT_TRUE(alert->activeSelf());
        EXPECT_FALSE(treasure->gameObject().activeSelf());
        EXPECT_EQ(traced("ad", "call", "load"), loadsBefore + (ads ? 1 : 0));  // a video for the way out
        seconds(3);
        EXPECT_EQ(health(), 0.0f);  // a broken box does not heal
    }
}

TEST_F(BoxTest, LowHealthBlinksRedWithOneAlarmPerSpellAndHealingTurnsItWhite) {
    open(10.2f);
    frames(1);
    EXPECT_EQ(sprite->color(), kWhite);
    GameObject& thin = attacker("thinhits");
    strike(thin);
    EXPECT_FLOAT_EQ(health(), 9.2f);
    EXPECT_TRUE(treasure->isBlinking);
    EXPECT_EQ(sprite->color(), kDarkRed);
    EXPECT_EQ(traced("sound", "clip", "boxabtdes"), 1);
    leave(thin);

    // Dark and light red take turns every 0.4 s.
    std::vector<std::pair<double, Color>> changes;
    Color last = sprite->color();
    double start = Time::time();
    while (Time::time() - start < 1.7) {
        frames(1);
        if (!(sprite->color() == last)) changes.push_back({Time::time() - start, last = sprite->color()});
    }
    ASSERT_GE(changes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(changes[i].second, i % 2 == 0 ? kLightRed : kDarkRed) << i;
        if (i > 0) {
            EXPECT_NEAR(changes[i].first - changes[i - 1].first, 0.4, 2 * kFrame) << i;
        }
    }

    // 9.2 heals to 10.1 by three ticks: above 10 the box is white at once and stays white.
    while (health() <= 10.0f) frames(1);
    EXPECT_NEAR(health(), 10.1f, 1e-4);
    frames(1);
    EXPECT_EQ(sprite->color(), kWhite);
    EXPECT_FALSE(treasure->isLowHealth);
    seconds(1);
    EXPECT_EQ(sprite->color(), kWhite);
    EXPECT_FALSE(treasure->isBlinking);
    EXPECT_EQ(traced("sound", "clip", "boxabtdes"), 1);

    strike(thin);  // a new spell, a new alarm
    EXPECT_TRUE(treasure->isBlinking);
    EXPECT_EQ(traced("sound", "clip", "boxabtdes"), 2);
}

TEST_F(BoxTest, AnyAttackerLeavingLetsTheBoxHealThoughAnotherStillTouchesIt) {
    open(20);
    frames(1);
    GameObject& thin = attacker("thinhits");
    GameObject& fat = attacker("fathits");
    strike(thin);
    strike(fat);
    EXPECT_FLOAT_EQ(health(), 17.0f);
    seconds(2);
    EXPECT_FLOAT_EQ(health(), 17.0f);  // no healing under attack
    leave(thin);
    EXPECT_FALSE(treasure->underAttack);
    seconds(2);
    EXPECT_NEAR(health(), 17.6f, 1e-4);
}

TEST_F(BoxTest, HealingStopsAtTheMaximumAndWaitsWhileTheBoxIsSwitchedOff) {
    open(29.8f);
    seconds(3.05);
    EXPECT_EQ(health(), 30.0f);

    open(20);
    seconds(0.5);
    treasure->gameObject().setActive(false);
    seconds(5);
    treasure->gameObject().setActive(true);
    EXPECT_EQ(health(), 20.0f);
    seconds(0.45);
    EXPECT_EQ(health(), 20.0f);
    seconds(0.1);  // one second of the box's own time since it started
    EXPECT_NEAR(health(), 20.3f, 1e-4);
}

TEST_F(BoxTest, TheHealthBarShowsForTenSecondsFromItsFirstShowingWhateverHitsIt) {
    for (bool hitAtNine : {false, true}) {
        SCOPED_TRACE(hitAtNine ? "hit 9 s in" : "no hit");
        open(30);
        frames(1);
        EXPECT_TRUE(bar->activeSelf());  // every level starts with the bar shown
        seconds(9);
        if (hitAtNine) strike(attacker("thinhits"));
        seconds(0.85);
        EXPECT_TRUE(bar->activeSelf());
        seconds(0.25);
        EXPECT_FALSE(bar->activeSelf());
    }
    // Hidden, a hit shows it again for ten seconds.
    strike(attacker("fathits"));
    EXPECT_TRUE(bar->activeSelf());
    seconds(9.8);
    EXPECT_TRUE(bar->activeSelf());
    seconds(0.3);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(BoxTest, TryAgainRestartsTheLevelWithGameTimeRunning) {
    open(0.0f);
    frames(1);
    ASSERT_TRUE(box::BoxDestoryed);
    Time::setTimeScale(0.0f);  // what the hero does while the box is broken
    startHealth_ = 30.0f;      // the level as it starts again
    treasure->invokeHandler("tryagain");
    EXPECT_EQ(SceneManager::activeName(), "Level");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    frames(1);
    EXPECT_FALSE(box::BoxDestoryed);  // the new box has started
}

TEST_F(BoxTest, ToTheMenuShowsALoadedVideoFirst) {
    withAds = true;
    AdsConfig quick;
    quick.rewardedUnit = "unit";
    quick.loadSeconds = 0;
    Ads::configure(quick);
    open(0.0f);
    frames(3);
    ASSERT_TRUE(RewardedVideo::instance().isLoaded());
    Time::setTimeScale(0.0f);
    treasure->invokeHandler("goTomenu");
    EXPECT_TRUE(RewardedVideo::instance().showing());
    EXPECT_EQ(SceneManager::activeName(), "Menu");
    EXPECT_EQ(Time::timeScale(), 1.0f);

    withAds = false;  // and without a manager it just leaves
    open(0.0f);
    frames(1);
    treasure->goTomenu();
    EXPECT_EQ(SceneManager::activeName(), "Menu");
}

}  // namespace
