// Thin's contacts: each tag's damage, points, animation and push, the dead Thin that only the
// lasting contacts reach, the health threshold, the stone's hurt clip, the boss kick and the
// handlers its clips call by name.
#include "actors/enemies/thin_enemy.h"
#include "actors/hero/select_character.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "tests/actors/enemy_arena.h"

#include <functional>
#include <optional>

using enemytest::kFrame;
using game::ThinEnemy;

namespace {

// Every test here starts from farThin and lets one contact at a time reach the Thin, so a change
// in health, points or velocity can be put down to that contact alone.
class ThinContactTest : public enemytest::EnemyArena {
protected:
    // The hero stands far off so nothing but the contact acts on the Thin.
    ThinEnemy& farThin() {
        // At 40 units the hero is far beyond any attack range a Thin draws (1.3 to 1.7), and being
        // on the right it makes the Thin face right in the frame below. That frame also uses up
        // the once-per-appearance smoke trigger before a test marks the trace.
        placeHero(40);
        ThinEnemy& thin = spawnThin(0);
        if (thin.body) thin.body->setVelocity({0, 0});  // a body keeps its velocity between uses
        frames(1);
        return thin;
    }
};

// One row: the state the Thin is put in, the tag that touches it, and what must follow. A null
// trigger or an empty velocity means that the row leaves it unchecked, not that nothing may
// happen.
struct ContactCase {
    const char* tag;
    bool facingRight;
    bool grabbedBefore;
    float healthLost;
    int points;
    const char* trigger;                  // fired by the contact, or nullptr
    std::optional<engine::Vec2> velocity;  // set by the contact
    bool grabbedAfter;
};

TEST_F(ThinContactTest, EachTagThatBeginsATouchHasItsEffect) {
    // Pushes go against the facing: a Thin facing right gets x -20, one facing left +20. The grab
    // rows expect 0 points because only the step that begins the touch is run here; the score
    // comes from the steps in which the touch lasts.
    const ContactCase cases[] = {
        {"playerhits", false, true, 2, 1, "ThinHurt", std::nullopt, false},
        {"playerhitspro", true, true, 3, 3, "ThinThrowing", engine::Vec2{-20, 8}, false},
        {"playerhitspro", false, false, 3, 3, "ThinThrowing", engine::Vec2{20, 8}, false},
        {"bullet", false, false, 1, 2, "ThinHurt", std::nullopt, false},
        {"explosion", true, false, 8, 0, nullptr, engine::Vec2{-20, 8}, false},
        {"explosion", false, false, 8, 0, nullptr, engine::Vec2{20, 8}, false},
        {"grab", false, false, 0, 0, nullptr, std::nullopt, true},
        {"Cograb", false, false, 0, 0, nullptr, std::nullopt, true},
        {"bosskicks", false, false, 0, 0, nullptr, std::nullopt, false},
        {"thinhits", false, false, 0, 0, nullptr, std::nullopt, false},
        {"Untagged", false, false, 0, 0, nullptr, std::nullopt, false},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.facingRight ? " facing right" : ""));
        ThinEnemy& thin = farThin();
        // The facing is set after farThin, whose frame turns the Thin toward the hero on the
        // right. The contact reads this flag for the direction of its push before the frame step
        // can turn the Thin back.
        thin.facingRight = c.facingRight;
        thin.thingrabbed = c.grabbedBefore;
        // The animator bool starts in step with the flag, so the check after the sword hit shows
        // that the contact cleared it and not that it was false all along.
        thin.anim->setBool("Thingrabbed", c.grabbedBefore);
        // The score runs on from row to row, so only the difference counts.
        int pointsBefore = points();
        markTrace();
        engine::Vec3 at = thin.transform().position();
        engine::GameObject& hit = area(c.tag, {at.x, at.y - 0.4f});
        frames(1);
        EXPECT_FLOAT_EQ(thin.health, 10 - c.healthLost);
        EXPECT_EQ(points() - pointsBefore, c.points);
        if (c.trigger) {
            EXPECT_EQ(fired("Thin", c.trigger), 1);
        }
        if (c.velocity) {
            EXPECT_NEAR(thin.body->velocity().x, c.velocity->x, 1e-4f);
            EXPECT_NEAR(thin.body->velocity().y, c.velocity->y, 1e-4f);
        }
        EXPECT_EQ(thin.thingrabbed, c.grabbedAfter);
        // No boss is in this scene, so the kick sets its flag and nothing clears it within the
        // row.
        EXPECT_EQ(thin.bossKicked, std::string(c.tag) == "bosskicks");
        if (std::string(c.tag) == "playerhits") {
            EXPECT_FALSE(thin.anim->getBool("Thingrabbed"));
        }
        // The area goes first and a frame runs before the Thin is put away, so the touch is over
        // by then. An inactive copy is free for the pool and may be the next row's Thin, hence the
        // flags cleared by hand.
        hit.destroy();
        frames(1);
        thin.thingrabbed = false;
        thin.bossKicked = false;
        thin.gameObject().setActive(false);
    }
}

TEST_F(ThinContactTest, TheDarkeningZoneTintsTheSpriteWhileItLasts) {
    ThinEnemy& thin = farThin();
    // The zone is 3 units wide and a Thin walks at most 3 * 0.02 = 0.06 a frame, so it is still
    // inside when the tint is checked.
    engine::GameObject& zone = area("blacker", {0, -0.5f}, {3, 3});
    frames(3);
    EXPECT_EQ(thin.sprite->color(), (engine::Color{0.1f, 0.1f, 0.1f, 1}));
    zone.destroy();
    frames(1);
    EXPECT_EQ(thin.sprite->color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(ThinContactTest, FiveSwordHitsLeaveItStandingAtZeroAndTheSixthKills) {
    ThinEnemy& thin = farThin();
    // Each touch is a separate contact, so each takes its 2 health: 10 - 5 * 2 = 0. The blows
    // follow faster than the hurt clip ends, which shows that a hurt Thin can still be hit.
    for (int i = 0; i < 5; ++i) touch(thin, "playerhits");
    EXPECT_FLOAT_EQ(thin.health, 0);
    EXPECT_FALSE(thin.isDead);
    // Death needs health below 0, and this blow brings it to -2. It still scores, because the Thin
    // was alive when it landed, so six blows make 6 points.
    touch(thin, "playerhits");
    EXPECT_TRUE(thin.isDead);
    EXPECT_EQ(points(), 6);
}

TEST_F(ThinContactTest, ADeadThinIgnoresBlowsButTheGrabAreaStillScoresEveryStep) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        ThinEnemy& thin = farThin();
        if (dead) {
            // Health below 0 is enough: the next frame step notices it and marks the Thin dead
            // without any blow.
            thin.health = -1;
            frames(1);
            ASSERT_TRUE(thin.isDead);
            touch(thin, "playerhits");
            touch(thin, "bullet");
            EXPECT_FLOAT_EQ(thin.health, -1);
        }
        int before = points();
        // The area begins its touch in one step and lasts four more.
        engine::GameObject& grip = area("grab", {0, thin.transform().position().y - 0.4f});
        frames(5);
        EXPECT_TRUE(thin.thingrabbed);
        EXPECT_EQ(points() - before, 4);
        grip.destroy();
        frames(1);
        thin.thingrabbed = false;
        thin.gameObject().setActive(false);
        // The Thin is put away in the middle of its death, before the return to the pool that
        // would clear this flag has run.
        thin.isDead = false;
    }
}

TEST_F(ThinContactTest, AStoneSpeedsTheHurtClipUpOnlyWhenTheSecondHeroThrewIt) {
    for (bool titleHero : {false, true}) {
        SCOPED_TRACE(titleHero ? "title hero" : "second hero");
        // The chosen hero is a class-wide setting that outlives the Thin, so both passes set it
        // before the stone lands.
        game::selectCharacter::brumkelselected = titleHero;
        ThinEnemy& thin = farThin();
        markTrace();
        touch(thin, "bullet");  // the contact frame and one more
        EXPECT_EQ(fired("Thin", "ThinHurt"), 1);
        EXPECT_FLOAT_EQ(thin.anim->speed(), titleHero ? 1.0f : 5.0f);
        // The fivefold speed belongs to the hurt clip alone. If it were still set ten frames
        // later, the clips that follow would run too fast as well.
        frames(10);
        EXPECT_FLOAT_EQ(thin.anim->speed(), 1.0f);
        thin.gameObject().setActive(false);
    }
}

TEST_F(ThinContactTest, ABossKickThrowsTheThinAlongItsFacingOnlyWhenABossIsAbout) {
    for (bool bossAbout : {false, true}) {
        SCOPED_TRACE(bossAbout ? "boss about" : "no boss");
        engine::GameObject* boss = nullptr;
        if (bossAbout) {
            boss = &scene().create("BossB");
            boss->setTag("BossB");
        }
        ThinEnemy& thin = farThin();  // bosses are looked up as it comes into play
        ASSERT_TRUE(thin.facingRight);
        // The kick timer runs freely, so it could be anywhere when the kick lands. Starting it at
        // 0 keeps the kick from wearing off before the velocity is read.
        thin.kickTimer = 0;
        markTrace();
        touch(thin, "bosskicks");
        if (bossAbout) {
            // Unlike the pushes of the other contacts, the kick sends the Thin the way it faces,
            // so facing right gives +50.
            EXPECT_NEAR(thin.body->velocity().x, 50, 1e-3f);
            EXPECT_GE(fired("Thin", "ThinThrowing"), 1);
        } else {
            EXPECT_LT(thin.body->velocity().x, 1);
            EXPECT_EQ(fired("Thin", "ThinThrowing"), 0);
        }
        // With a boss the kick wears off with the free-running timer, within 0.8 s; without
        // one the flag stays, moving nothing.
        frames(static_cast<int>(0.8f / kFrame) + 1);
        EXPECT_EQ(thin.bossKicked, !bossAbout);
        thin.bossKicked = false;
        thin.gameObject().setActive(false);
        if (boss) boss->destroy();
        frames(1);
    }
}

struct HandlerCase {
    const char* handler;
    std::optional<int> argument;
    const char* clip;  // played, or nullptr
};

TEST_F(ThinContactTest, ClipsReachTheHandlersByNameAndTheyPlayTheSceneSounds) {
    const HandlerCase cases[] = {
        {"thinSwordmoves", std::nullopt, "thinSwordSwing"},
        {"drawThinSword", std::nullopt, "thinSwordDraw"},
        {"thindeadSf", std::nullopt, "thinDeath"},
        {"thinisdamageAnim", 2, "thinHurtHit"},
        {"thinisdamageAnim", 7, nullptr},
    };
    ThinEnemy& thin = farThin();
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.handler);
        markTrace();
        // The clips know their handlers only by these strings, so a renamed handler would still
        // compile and fail only here. The result is true even for argument 7, which is received
        // but plays nothing.
        EXPECT_TRUE(thin.gameObject().sendMessage(c.handler, c.argument));
        auto sounds = soundsSinceMark();
        // This stops the test on a wrong count, since the checks below index the first sound.
        ASSERT_EQ(sounds.size(), c.clip ? 1u : 0u);
        if (c.clip) {
            EXPECT_EQ(sounds[0]["clip"], c.clip);
            EXPECT_FLOAT_EQ(sounds[0]["volume"].get<float>(), 1.0f);
        }
    }
    // The same handler also drives the hurt lock: 0 sets it and 1 releases it. The 3 sent in
    // between must leave it set.
    thin.gameObject().sendMessage("thinisdamageAnim", 0);
    EXPECT_TRUE(thin.isHurt);
    thin.gameObject().sendMessage("thinisdamageAnim", 3);
    EXPECT_TRUE(thin.isHurt);
    thin.gameObject().sendMessage("thinisdamageAnim", 1);
    EXPECT_FALSE(thin.isHurt);
}

TEST_F(ThinContactTest, TheHurtClipHoldsTheThinOnlyWhileItPlays) {
    ThinEnemy& thin = farThin();
    touch(thin, "playerhits");
    EXPECT_TRUE(thin.isHurt);
    float held = thin.transform().position().x;
    frames(5);
    // The comparison is exact on purpose: a held Thin does not move at all, not even by the 0.04
    // of its slowest step.
    EXPECT_EQ(thin.transform().position().x, held);
    frames(20);
    EXPECT_FALSE(thin.isHurt);
    EXPECT_GT(thin.transform().position().x, held);
}

}  // namespace
