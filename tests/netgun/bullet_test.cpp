// The network bullet: what each contact does (by the object's kind, whose bullet it is and
// whether this phone hosts), its flight along the aim, and its end when it hits nothing.
#include "actors/netgun/bullet_controller.h"
#include "engine/physics/rigidbody.h"
#include "scenes/prefabs/network_gun.h"
#include "tests/netgun/gun_range.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using guntest::RecordingMatch;
using guntest::TestHostEnemy;
using guntest::TestProxy;
using Calls = std::vector<std::string>;

enum class Kind { HostEnemy, Proxy, ProxyTagOnly, Plain };

struct ContactCase {
    const char* what;
    Kind kind;
    const char* name;
    const char* tag;
    int energy;
    bool local;
    bool hosting;
    // Expected:
    int energyAfter;
    bool enemyGone;
    bool bulletStops;  // destroyed, with its hit effect left behind
    Calls calls;
};

constexpr float kTargetX = 2.0f;

class BulletContacts : public guntest::GunRange {
protected:
    engine::GameObject& put(const ContactCase& c) {
        engine::GameObject& object = target(c.name, c.tag, kTargetX);
        scene().beginBuild();
        if (c.kind == Kind::HostEnemy) {
            auto& enemy = object.addComponent<TestHostEnemy>();
            enemy.id = "e1";
            enemy.name = "Thin";
            enemy.currentEnergy = c.energy;
        } else if (c.kind == Kind::Proxy) {
            auto& proxy = object.addComponent<TestProxy>();
            proxy.id = "e7";
            proxy.currentEnergy = c.energy;
        }
        scene().endBuild();
        return object;
    }
    static int energyOf(engine::GameObject& object) {
        if (auto* enemy = object.getComponent<TestHostEnemy>()) return enemy->currentEnergy;
        if (auto* proxy = object.getComponent<TestProxy>()) return proxy->currentEnergy;
        return 0;
    }
};

TEST_F(BulletContacts, EachContactHurtsTellsShowsAndStopsAsItsRuleSays) {
    const ContactCase cases[] = {
        // The enemy this phone simulates: own bullets anywhere, the other player's on the host.
        {"own bullet, host enemy", Kind::HostEnemy, "Thin", "Thin", 100, true, false, 90, false, true,
         {"status Thin 90", "ENEMY_DAMAGE e1:90"}},
        {"other's bullet on the host", Kind::HostEnemy, "Thin", "Thin", 100, false, true, 90, false, true,
         {"status Thin 90", "ENEMY_DAMAGE e1:90"}},
        {"other's bullet elsewhere passes through", Kind::HostEnemy, "Thin", "Thin", 100, false, false, 100, false,
         false, {}},
        {"10 energy: one hit removes it", Kind::HostEnemy, "Thin", "Thin", 10, true, false, 10, true, true,
         {"DELETE_NETWORK_ENEMY e1", "forget e1"}},
        {"11 energy: left at 1", Kind::HostEnemy, "Thin", "Thin", 11, true, false, 1, false, true,
         {"status Thin 1", "ENEMY_DAMAGE e1:1"}},
        {"whatever its tag", Kind::HostEnemy, "Thin", "Enemy", 50, true, true, 40, false, true,
         {"status Thin 40", "ENEMY_DAMAGE e1:40"}},
        {"named as the shooter", Kind::HostEnemy, "p1", "Thin", 100, true, true, 100, false, false, {}},
        // The proxy of the other phone's enemy: only this phone's own bullets.
        {"own bullet, proxy", Kind::Proxy, "Thin", "NetworkEnemy", 100, true, false, 90, false, true,
         {"status Thin 90", "NETWORK_ENEMY_DAMAGE e7"}},
        {"proxy has no lower limit", Kind::Proxy, "Thin", "NetworkEnemy", 5, true, true, -5, false, true,
         {"status Thin -5", "NETWORK_ENEMY_DAMAGE e7"}},
        {"other's bullet on a proxy, even hosting", Kind::Proxy, "Thin", "NetworkEnemy", 100, false, true, 100,
         false, false, {}},
        {"proxy tag without its component", Kind::ProxyTagOnly, "Thin", "NetworkEnemy", 0, true, false, 0, false,
         true, {}},
        // The tag "Enemy" alone, or any other object, is no enemy of the match.
        {"tag Enemy, no enemy", Kind::Plain, "Thin", "Enemy", 0, true, true, 0, false, false, {}},
        {"a hero", Kind::Plain, "Hero", "Player", 0, true, true, 0, false, false, {}},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMatch::record = {c.hosting, {}};
        owner->local = c.local;
        engine::Handle<engine::GameObject> object = &put(c);
        frames(1);
        shootOnce();
        ASSERT_EQ(bullets().size(), 1u);
        frames(40);
        EXPECT_EQ(RecordingMatch::record.calls, c.calls);
        EXPECT_EQ(!object, c.enemyGone);
        if (object) EXPECT_EQ(energyOf(*object), c.energyAfter);
        EXPECT_EQ(hits(), c.bulletStops ? 1 : 0);
        if (c.bulletStops) EXPECT_TRUE(bullets().empty());
        // Clear the range for the next case.
        for (engine::GameObject* b : bullets()) b->destroy();
        for (engine::GameObject* h : scene().findAllWithTag(guntest::kTestHit)) h->destroy();
        if (object) object->destroy();
        frames(1);
    }
}

TEST_F(BulletContacts, ABulletThatTouchesTwoEnemiesAtOnceHurtsOnlyOne) {
    RecordingMatch::record = {false, {}};
    ContactCase first{"", Kind::HostEnemy, "Thin", "Thin", 100, true, false, 0, false, true, {}};
    put(first);
    put(first);
    frames(1);
    shootOnce();
    frames(40);
    EXPECT_EQ(RecordingMatch::record.calls, (Calls{"status Thin 90", "ENEMY_DAMAGE e1:90"}));
    EXPECT_EQ(hits(), 1);
}

class BulletFlight : public guntest::GunRange {
protected:
    game::BulletController& fire() {
        shootOnce();
        return *bullets().at(0)->getComponent<game::BulletController>();
    }
    engine::GameObject& aim() const { return *gun->direction; }
};

TEST_F(BulletFlight, ItSpeedsUpAlongTheAimAndTurnsWhenTheAimLiesBehindIt) {
    struct Case {
        const char* what;
        bool heroTurned;  // the aim is a child of the gun, so a turned hero aims at -x
        bool turnedBullet;
        float sign;
    };
    const Case cases[] = {{"facing +x", false, false, 1}, {"facing -x", true, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shooter->transform().setTurned(c.heroTurned);
        frames(1);
        game::BulletController& bullet = fire();
        const float x0 = bullet.transform().position().x;
        frames(1);
        EXPECT_EQ(bullet.transform().turned(), c.turnedBullet);  // on its first physics step
        frames(4);
        const float v1 = bullet.body->velocity().x;
        frames(5);
        const float v2 = bullet.body->velocity().x;
        EXPECT_GT(c.sign * v1, 0);
        EXPECT_GT(c.sign * v2, c.sign * v1);  // a continuous push: it keeps accelerating
        EXPECT_GT(c.sign * (bullet.transform().position().x - x0), 0);
        EXPECT_NEAR(bullet.transform().position().y, gun->transform().position().y, 1e-4f);
        bullet.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BulletFlight, ABulletWhoseAimIsGoneKeepsTheLastAxisItRead) {
    shooter->transform().setTurned(true);
    frames(1);
    game::BulletController& bullet = fire();
    frames(3);
    shooter->destroy();  // the hero left the match, and its gun and aim with it
    frames(1);
    const float v1 = bullet.body->velocity().x;
    frames(5);
    EXPECT_FALSE(bullet.direction);
    EXPECT_LT(bullet.body->velocity().x, v1);  // still pushed toward -x
    EXPECT_NEAR(bullet.body->velocity().y, 0, 1e-4f);
}

TEST_F(BulletFlight, ABulletThatHitsNothingEndsAfterItsTimeOrItsRangeWhicheverComesFirst) {
    struct Case {
        const char* what;
        float force;
        float endsBy;  // seconds of game time
    };
    // Without a push it never leaves its spot, so its time ends it; with the full push it passes
    // its range long before.
    const Case cases[] = {{"standing still", 0, game::BulletController::kLifeSeconds}, {"pushed", 100, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::BulletController& bullet = fire();
        bullet.force = c.force;
        engine::Handle<engine::GameObject> object = &bullet.gameObject();
        const engine::Vec3 start = object->transform().position();
        const double firedAt = engine::Time::time();
        std::vector<float> distances;  // from where it was fired, at each frame's end while it flies
        while (object && engine::Time::time() - firedAt < 10) {
            const engine::Vec3 d = object->transform().position() - start;
            distances.push_back(std::hypot(d.x, d.y));
            frames(1);
        }
        ASSERT_FALSE(object) << "still flying after 10 s";
        const double lived = engine::Time::time() - firedAt;
        EXPECT_LE(lived, c.endsBy + 2 * guntest::kFrame);
        if (c.force == 0) {
            EXPECT_GE(lived, c.endsBy - 2 * guntest::kFrame);
        } else {
            // Gone in the step after it first stood past its range.
            ASSERT_GE(distances.size(), 2u);
            EXPECT_GE(distances.back(), game::BulletController::kRange);
            EXPECT_LT(distances[distances.size() - 2], game::BulletController::kRange);
        }
    }
}

TEST_F(BulletFlight, TheGameBulletFliesWithoutAMatchAndStillEnds) {
    gun->bulletPref = {scenes::prefabs::kNetworkBullet};
    target("Thin", "NetworkEnemy", kTargetX);  // nothing in the scene to tell it is an enemy
    shootOnce();
    auto flying = scene().findAllWithTag(scenes::prefabs::kNetworkBullet);
    ASSERT_EQ(flying.size(), 1u);
    engine::Handle<engine::GameObject> object = flying[0];
    frames(static_cast<int>(game::BulletController::kLifeSeconds / guntest::kFrame) + 2);
    EXPECT_FALSE(object);
    EXPECT_TRUE(scene().findAllWithTag(scenes::prefabs::kNetworkBullet).empty());
}

}  // namespace
