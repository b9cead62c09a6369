// The dog: each tag's damage, points, animation, sound and push; the hurt lock and what ends
// it; the chase and bite that raised ground stops; the boss kick that throws it even dead; and
// the sight area, which holds only the dog it belongs to.
#include "actors/enemies/dog.h"
#include "actors/hero/single_player.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "tests/actors/enemy_arena.h"

#include <optional>
#include <vector>

using enemytest::kFrame;
using game::dog;

namespace {

class DogTest : public enemytest::EnemyArena {
protected:
    static float x(const dog& hound) { return hound.transform().position().x; }
    // The hero stands far off so nothing but the contact acts on the dog.
    dog& farDog() {
        placeHero(60);
        dog& hound = spawn<dog>("Dog", 0);
        if (hound.body) hound.body->setVelocity({0, 0});  // a body keeps its velocity between uses
        frames(3);
        return hound;
    }
    std::vector<std::string> clips() const {
        std::vector<std::string> played;
        for (const auto& event : soundsSinceMark()) played.push_back(event["clip"]);
        return played;
    }
};

struct ContactCase {
    const char* tag;
    bool facingRight;
    float healthLost;
    int points;
    const char* trigger;  // fired by the contact, or nullptr
    bool hurt;            // isHurt after the contact
    bool sound;           // bullethitssound played
    std::optional<engine::Vec2> push;  // velocity change, from an impulse on a body of mass 2
};

TEST_F(DogTest, EachTagThatBeginsATouchHasItsEffect) {
    const ContactCase cases[] = {
        {"playerhits", false, 2, 1, "dogHurt", true, true, std::nullopt},
        {"playerhitspro", true, 3, 3, "dogthrow", false, true, engine::Vec2{-20, 1}},
        {"playerhitspro", false, 3, 3, "dogthrow", false, true, engine::Vec2{20, 1}},
        {"bullet", false, 1, 2, "dogHurt", true, true, std::nullopt},
        {"explosion", false, 8, 0, "dogHurt", true, false, std::nullopt},
        {"bosskicks", false, 0, 0, "dogthrow", false, false, std::nullopt},
        {"grab", false, 0, 0, nullptr, false, false, std::nullopt},
        {"Cograb", false, 0, 0, nullptr, false, false, std::nullopt},
        {"doghits", false, 0, 0, nullptr, false, false, std::nullopt},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.facingRight ? " facing right" : ""));
        dog& hound = farDog();
        hound.facingRight = c.facingRight;
        const engine::Vec2 before = hound.body->velocity();
        int pointsBefore = points();
        markTrace();
        engine::GameObject& hit = area(c.tag, hitBoxCentre(hound));
        frames(1);
        EXPECT_FLOAT_EQ(hound.health, 8 - c.healthLost);
        EXPECT_EQ(points() - pointsBefore, c.points);
        if (c.trigger) {
            EXPECT_EQ(fired("Dog", c.trigger), 1);
        }
        EXPECT_EQ(hound.isHurt, c.hurt);
        EXPECT_EQ(clips(), c.sound ? std::vector<std::string>{"dogHit"} : std::vector<std::string>{});
        if (c.push) {
            EXPECT_NEAR(hound.body->velocity().x - before.x, c.push->x, 1e-3f);
            EXPECT_NEAR(hound.body->velocity().y - before.y, c.push->y, 1e-3f);
        }
        EXPECT_EQ(hound.bossKicked, std::string(c.tag) == "bosskicks");
        hit.destroy();
        frames(1);
        EXPECT_FALSE(hound.isHurt) << "the blow's contact ended";
        EXPECT_FALSE(hound.bossKicked);
        hound.gameObject().setActive(false);
        hound.isDead = false;  // the explosion kills: this copy comes back alive for the next row
    }
}

TEST_F(DogTest, ADeadDogIgnoresEveryTouchThatBegins) {
    dog& hound = farDog();
    hound.health = 0;
    frames(1);
    ASSERT_TRUE(hound.isDead);
    int before = points();
    markTrace();
    for (const char* tag : {"playerhits", "playerhitspro", "bullet", "explosion", "bosskicks"}) touch(hound, tag);
    EXPECT_FLOAT_EQ(hound.health, 0);
    EXPECT_EQ(points(), before);
    EXPECT_FALSE(hound.isHurt);
    EXPECT_FALSE(hound.bossKicked);
    EXPECT_EQ(fired("Dog", "dogHurt") + fired("Dog", "dogthrow"), 0);
}

TEST_F(DogTest, TheHurtLockHoldsTheDogUntilTheBlowEndsOrTheHurtClipSaysSo) {
    for (bool byClip : {false, true}) {
        SCOPED_TRACE(byClip ? "the clip's last event" : "the blow's contact ends");
        dog& hound = farDog();
        engine::GameObject& blow = area("playerhits", hitBoxCentre(hound), {6, 2});
        frames(1);
        ASSERT_TRUE(hound.isHurt);
        const float held = x(hound);
        frames(5);
        EXPECT_EQ(x(hound), held);
        EXPECT_EQ(hound.anim->getFloat("dogRun"), 0.0f);
        if (byClip) {
            hound.gameObject().sendMessage("doghurtAnim", 1);
            EXPECT_FALSE(hound.isHurt);
            frames(1);
            EXPECT_GT(x(hound), held);  // runs on while the blow still touches it
            blow.destroy();
        } else {
            hound.gameObject().sendMessage("doghurtAnim", 7);  // any value but 1 holds the lock
            EXPECT_TRUE(hound.isHurt);
            blow.destroy();
            frames(1);
            EXPECT_FALSE(hound.isHurt);
        }
        frames(1);
        EXPECT_GT(x(hound), held);
        hound.gameObject().setActive(false);
    }
}

TEST_F(DogTest, TheBiteLocksAtItsFirstEventUnlocksAtItsSecondAndBarksAtTheThird) {
    dog& hound = farDog();
    markTrace();
    hound.gameObject().sendMessage("dogAttackingAnim", 0);
    EXPECT_TRUE(hound.isAttacking);
    hound.gameObject().sendMessage("dogAttackingAnim", 3);
    EXPECT_TRUE(hound.isAttacking);
    hound.gameObject().sendMessage("dogAttackingAnim", 2);
    auto sounds = soundsSinceMark();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["clip"], "dogBark");
    EXPECT_FLOAT_EQ(sounds[0]["volume"].get<float>(), 1.0f);  // asked for at 10: as loud as a sound goes
    hound.gameObject().sendMessage("dogAttackingAnim", 1);
    EXPECT_FALSE(hound.isAttacking);
    // Left to itself the lock ends with the cooldown.
    hound.gameObject().sendMessage("dogAttackingAnim", 0);
    hound.cooldownTimer = 0;
    int frame = 0;
    while (hound.isAttacking && frame < 200) {
        frames(1);
        ++frame;
    }
    EXPECT_NEAR(frame * kFrame, hound.attackCooldown, 1.5f * kFrame);
}

struct GroundCase {
    const char* name;
    float distance;
    bool upground;
    bool moves;
    bool bites;
    bool still = false;  // speed 0, so the hero stays at exactly that distance
};

TEST_F(DogTest, RunsAtTheHeroAndBitesWithinRangeUnlessTheHeroStandsOnRaisedGround) {
    const GroundCase cases[] = {
        {"far", 6, false, true, false},
        {"far, raised", 6, true, false, false},
        {"in bite range", 1.2f, false, false, true},
        {"in bite range, raised", 1.2f, true, false, false},
        {"at the range", 1.5f, false, true, false, true},
    };
    game::SinglePlayer& controller = heroController();
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        controller.brumUpground = false;
        dog& hound = farDog();
        EXPECT_TRUE(hound.speed >= 5 && hound.speed <= 7) << hound.speed;
        hound.attackRange = 1.5f;
        if (c.still) hound.speed = 0;
        controller.brumUpground = c.upground;
        placeHero(x(hound) + c.distance);
        frames(1);  // the decision of this frame holds the next
        const float before = x(hound);
        markTrace();
        frames(1);
        EXPECT_NEAR(x(hound), c.moves ? before + hound.speed * kFrame : before, 1e-4f);
        EXPECT_EQ(hound.dogReadyforAttack, c.bites);
        EXPECT_EQ(fired("Dog", "dogAttack"), c.bites ? 1 : 0);
        controller.brumUpground = false;
        hound.gameObject().setActive(false);
    }
}

TEST_F(DogTest, ABossKickThrowsTheDogAlongItsFacingEvenWhenDead) {
    engine::GameObject& boss = scene().create("BossC");
    boss.setTag("BossC");
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        dog& hound = farDog();  // the boss is looked up as it comes into play
        ASSERT_TRUE(hound.facingRight);
        if (dead) {
            hound.health = 0;
            frames(1);
            ASSERT_TRUE(hound.isDead);
            hound.bossKicked = true;  // the contact is ignored by the dead; the flag may stand
        } else {
            markTrace();
            touch(hound, "bosskicks");
            EXPECT_EQ(fired("Dog", "dogthrow"), 1);
            hound.bossKicked = true;  // the contact's end cleared it
        }
        hound.kickTimer = 0;
        frames(1);
        EXPECT_NEAR(hound.body->velocity().x, 50, 1e-3f);
        EXPECT_NEAR(hound.body->velocity().y, 2, 1e-3f);
        frames(static_cast<int>(0.8f / kFrame) + 1);
        EXPECT_FALSE(hound.bossKicked);
        hound.gameObject().setActive(false);
        hound.isDead = false;
    }
}

TEST_F(DogTest, TheHeroInOneDogsSightHoldsThatDogAloneWhereverTheOthersAre) {
    placeHero(60);
    dog& first = spawn<dog>("Dog", 0);
    dog& second = spawn<dog>("Dog", 20);
    ASSERT_NE(&first, &second);
    first.attackRange = second.attackRange = 0;  // only the sight can hold them
    frames(3);
    ASSERT_EQ(dog::Instance(), &first);
    // The hero's body just ahead of the second dog, which faces it.
    engine::Vec2 at = hitBoxCentre(second);
    engine::GameObject& heroBody = area("Player", {at.x + 1.3f, at.y}, {0.7f, 1.3f});
    placeHero(at.x + 1.3f);
    frames(2);
    const float firstAt = x(first), secondAt = x(second);
    frames(5);
    EXPECT_NEAR(x(second), secondAt, 1e-4f) << "its own sight holds it";
    EXPECT_GT(x(first), firstAt + 4 * first.speed * kFrame) << "the first dog runs on";
    heroBody.destroy();
    frames(1);
    EXPECT_FALSE(second.dogReadyforAttack);
    frames(1);
    EXPECT_GT(x(second), secondAt);
}

}  // namespace
