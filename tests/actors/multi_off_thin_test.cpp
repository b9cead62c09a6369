// The two-player Thin: which hero it walks to, facing, the attack, its contacts, the trampoline,
// its death back into the pool and its reuse.
#include "actors/enemies/multi_off_thin.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "tests/actors/two_hero_arena.h"

#include <cmath>
#include <optional>
#include <string>

using game::MultiOffThin;
using enemytest::kFrame;

namespace {

// Each test places the two heroes, takes a Thin from the pool with spawnThin(), runs frames and
// reads the Thin's fields and the triggers fired since markTrace(). A Thin is switched off at the
// end of a case, which gives it back to the pool, so a later case may get the same object with
// whatever state activation doesn't reset.
class MultiOffThinTest : public enemytest::TwoHeroArena {
protected:
    static float x(const MultiOffThin& thin) { return thin.transform().position().x; }
    // The animator's run value: 1 while it walks, 0 while it stands or is dead.
    static float run(const MultiOffThin& thin) { return thin.anim->getFloat("ThinRun"); }
    // The way the Thin stepped in the last frame: -1, 0 or 1.
    static int stepOf(float before, float after) { return after > before + 1e-5f ? 1 : after < before - 1e-5f ? -1 : 0; }
};

// One row of the chase table. steps holds one sign per frame, and its length is also the number of
// frames the row runs.
struct ChaseCase {
    const char* name;
    std::optional<float> heroOneX, heroTwoX;  // nullopt: no such object in play
    bool untagBoth;                            // both found, then out of play before the first frame
    int untagHeroOneAfterFrame;                // 0: never
    const char* steps;                         // per frame: '+' toward +x, '-' toward -x, '0' none
    float runAtEnd;
};

// The nearer hero counts only for the first step. In the first row hero two is 3 away and hero one
// 6, so the Thin steps left once and then turns right for hero one, although hero two is still
// nearer.
TEST_F(MultiOffThinTest, WalksToTheNearerHeroFirstThenToHeroOneWhileHeroOneIsInPlay) {
    const ChaseCase cases[] = {
        {"hero two nearer", 6.0f, -3.0f, false, 0, "-+++", 1},
        {"a tie goes to hero two", 4.0f, -4.0f, false, 0, "-+++", 1},
        {"hero one nearer", -3.0f, 6.0f, false, 0, "----", 1},
        {"hero two alone", std::nullopt, 5.0f, false, 0, "++++", 1},
        {"hero one alone", -5.0f, std::nullopt, false, 0, "----", 1},
        // Seen untagged in frame 3: that frame still steps to it, the next ones to hero two.
        {"hero one untagged", 3.0f, -6.0f, false, 2, "+++--", 1},
        // No hero in play: it still steps toward hero two's object, but never runs or strikes.
        {"both untagged", -6.0f, 6.0f, true, 0, "++++", 0},
        {"no hero object", std::nullopt, std::nullopt, false, 0, "0000", 0},
    };
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeHeroes(c.heroOneX, c.heroTwoX);
        MultiOffThin& thin = spawnThin(0);
        // Untagged only after the spawn, so the Thin has already found both objects; this
        // separates a hero out of play from one that was never there.
        if (c.untagBoth) {
            heroOne->setTag("Untagged");
            heroTwo->setTag("Untagged");
        }
        const bool facedRight = thin.facingRight;
        markTrace();
        const std::string steps = c.steps;
        for (size_t frame = 0; frame < steps.size(); ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame + 1);
            // frame counts from 0, so a value of 2 takes the tag away just before the third step.
            // That step still goes to hero one ('+'), and the fourth is the first toward hero two
            // ('-').
            if (c.untagHeroOneAfterFrame && frame == static_cast<size_t>(c.untagHeroOneAfterFrame))
                heroOne->setTag("Untagged");
            const float before = x(thin);
            frames(1);
            const int want = steps[frame] == '+' ? 1 : steps[frame] == '-' ? -1 : 0;
            EXPECT_EQ(stepOf(before, x(thin)), want);
            if (want != 0) {
                // One step is speed times frame time, whichever of its two speeds the Thin has
                // drawn.
                EXPECT_NEAR(std::fabs(x(thin) - before), thin.speed * kFrame, 1e-4f);
            }
        }
        EXPECT_EQ(run(thin), c.runAtEnd);
        // The nearest hero in the table is 3 away and the range is at most 1.7, so these few steps
        // never bring one within reach.
        EXPECT_EQ(fired("thinAttacks"), 0);
        if (!c.heroOneX && !c.heroTwoX) {
            EXPECT_EQ(thin.facingRight, facedRight);  // nobody to turn to
        }
        thin.gameObject().setActive(false);
        // The rows share the two hero objects, so tags taken away by one row are put back for the
        // next.
        heroOne->setTag(MultiOffThin::kHeroOneTag);
        heroTwo->setTag(MultiOffThin::kHeroTwoTag);
    }
}

// Speed and range are drawn at each activation, so the test repeats it six times and checks the
// limits, not one fixed value.
TEST_F(MultiOffThinTest, ActivationDrawsItsValuesAndStartsWithTheSmoke) {
    placeHeroes(5.0f, -5.0f);
    for (int use = 0; use < 6; ++use) {
        MultiOffThin& thin = spawnThin(0);
        EXPECT_FLOAT_EQ(thin.health, 8);
        EXPECT_TRUE(thin.speed == 2 || thin.speed == 3) << thin.speed;
        EXPECT_GE(thin.attackRange, 1.3f);
        EXPECT_LE(thin.attackRange, 1.7f);
        EXPECT_FALSE(thin.thingrabbed);
        markTrace();
        // The second frame is there to show that the smoke doesn't fire again.
        frames(2);
        EXPECT_EQ(fired("smoke"), 1);  // once, in its first frame
        thin.gameObject().setActive(false);
    }
}

// With the hero at the Thin's own x there is no side to turn to, so it must keep the way it faced;
// both ways are tried, as a fixed default would pass one of them.
TEST_F(MultiOffThinTest, TurnsTowardTheHeroButNotForOneStraightAboveIt) {
    struct FaceCase {
        float heroX;
        bool facingRightBefore;
        bool facingRightAfter;
    };
    for (const FaceCase& c : {FaceCase{0, false, false}, FaceCase{0, true, true}, FaceCase{5, false, true},
                              FaceCase{-5, true, false}}) {
        SCOPED_TRACE(testing::Message() << "hero at " << c.heroX << (c.facingRightBefore ? ", facing right" : ""));
        placeHeroes(c.heroX, std::nullopt);
        MultiOffThin& thin = spawnThin(0);
        thin.facingRight = c.facingRightBefore;
        // The flag and the scale have to agree before the frame: an x scale of -1 is facing right,
        // 1 is facing left.
        thin.transform().setLocalScale({c.facingRightBefore ? -1.0f : 1.0f, 1});
        thin.attackRange = 0;  // keeps walking
        frames(1);
        EXPECT_EQ(thin.facingRight, c.facingRightAfter);
        EXPECT_FLOAT_EQ(thin.transform().localScale().x, c.facingRightAfter ? -1.0f : 1.0f);
        thin.gameObject().setActive(false);
    }
}

TEST_F(MultiOffThinTest, StrikesEveryFrameAndStandsWhileTheHeroIsInRange) {
    placeHeroes(1.5f, -20.0f);
    MultiOffThin& thin = spawnThin(0);
    frames(1);
    // The drawn range lies between 1.3 and 1.7, so a hero at 1.5 could be in or out of it. A fixed
    // 1.6, with the Thin put back at x 0, makes it certain.
    thin.attackRange = 1.6f;
    thin.transform().setPosition({0, thin.transform().position().y, 0});
    markTrace();
    frames(1);  // walks this frame once more, then decides
    const float standing = x(thin);
    frames(5);
    EXPECT_FLOAT_EQ(x(thin), standing);
    // The deciding frame and the five standing ones make six strikes: the trigger fires in each
    // frame, not once per approach.
    EXPECT_EQ(fired("thinAttacks"), 6);
    EXPECT_TRUE(thin.ThinReadyforAttack);
    EXPECT_EQ(run(thin), 0);

    // Out of range: one frame standing still, walking again from the next.
    placeHeroes(8.0f, -20.0f);
    frames(1);
    EXPECT_FLOAT_EQ(x(thin), standing);
    EXPECT_FALSE(thin.ThinReadyforAttack);
    // A frame moves by the decision of the frame before and decides anew afterwards. That is why
    // the last frame cleared the attack without a step, and this one takes it.
    frames(1);
    EXPECT_GT(x(thin), standing);
}

struct ContactCase {
    const char* tag;
    bool facingRight;
    bool grabbedBefore;
    // Taken from the full health of 8. The explosion's 8 leaves exactly 0, which is still alive;
    // the bullet's 11 leaves -3, which is below the limit for dying.
    float healthLost;
    const char* trigger;                   // fired by the contact, or nullptr
    std::optional<engine::Vec2> velocity;  // set by the contact
    bool grabbedAfter;
};

// A throw goes backward from the way the Thin faces: facing right it flies at x -20, facing left
// at 20. Both hits that find it grabbed must also set it free.
TEST_F(MultiOffThinTest, EachTagThatTouchesItHasItsEffect) {
    const ContactCase cases[] = {
        {"playerhits", false, true, 2, "ThinHurt", std::nullopt, false},
        {"playerhitspro", true, true, 3, "ThinThrowing", engine::Vec2{-20, 8}, false},
        {"playerhitspro", false, false, 3, "ThinThrowing", engine::Vec2{20, 8}, false},
        {"explosion", true, false, 8, nullptr, engine::Vec2{-20, 8}, false},
        {"bullet", false, false, 11, "ThinHurt", std::nullopt, false},
        {"grab", false, false, 0, nullptr, std::nullopt, true},
        {"Cograb", false, false, 0, nullptr, std::nullopt, true},  // while it lasts
        {"box", false, false, 0, "thinAttacks", std::nullopt, false},
        {"thinhits", false, false, 0, nullptr, std::nullopt, false},
    };
    placeHeroes(40.0f, 40.0f);  // far off: only the contact acts
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.facingRight ? " facing right" : ""));
        MultiOffThin& thin = spawnThin(0);
        // Lets the first frame after activation pass before the row sets its own state.
        frames(1);
        thin.facingRight = c.facingRight;
        thin.thingrabbed = c.grabbedBefore;
        // The animator keeps its own copy of the grab, so both are set; otherwise the check that a
        // hit clears it would prove nothing.
        thin.anim->setBool("Thingrabbed", c.grabbedBefore);
        markTrace();
        engine::GameObject& hit = areaOver(thin, c.tag);
        frames(2);  // begins, then lasts a step
        // The area stays over the Thin for two frames, yet the loss must match exactly: a touch
        // hurts once, when it begins.
        EXPECT_FLOAT_EQ(thin.health, 8 - c.healthLost);
        if (c.trigger) {
            EXPECT_GE(fired(c.trigger), 1);
        }
        if (c.velocity) {
            // One physics step of damping and gravity since.
            EXPECT_NEAR(thin.body->velocity().x, c.velocity->x, 1.0f);
            EXPECT_NEAR(thin.body->velocity().y, c.velocity->y, 1.0f);
        }
        EXPECT_EQ(thin.thingrabbed, c.grabbedAfter);
        if (c.grabbedBefore) {
            EXPECT_FALSE(thin.anim->getBool("Thingrabbed"));
        }
        hit.destroy();
        // This frame lets the contact end before the Thin goes back to the pool. The grab and the
        // death a row may have left are then cleared by hand.
        frames(1);
        thin.thingrabbed = false;
        thin.isDead = false;
        thin.gameObject().setActive(false);
    }
}

TEST_F(MultiOffThinTest, TheDarkeningZoneTintsItWhileItStandsThere) {
    placeHeroes(40.0f, 40.0f);
    MultiOffThin& thin = spawnThin(0);
    // Without speed the Thin can't walk out of the zone, so only removing the zone ends the tint.
    thin.speed = 0;
    engine::GameObject& zone = areaOver(thin, "blacker");
    frames(2);
    EXPECT_EQ(thin.sprite->color(), (engine::Color{0.1f, 0.1f, 0.1f, 1}));
    zone.destroy();
    frames(1);
    EXPECT_EQ(thin.sprite->color(), (engine::Color{1, 1, 1, 1}));
}

// A touch only marks the launch as pending, and the next frame step carries it out. If the touch
// ends in between, the mark is dropped and nothing is launched.
TEST_F(MultiOffThinTest, ATrampolineLaunchesItInTheNextFrameUnlessTheTouchEndsFirst) {
    placeHeroes(40.0f, 40.0f);
    for (bool endsFirst : {false, true}) {
        SCOPED_TRACE(endsFirst ? "touch ends before the frame step" : "touch lasts");
        MultiOffThin& thin = spawnThin(0);
        thin.speed = 0;
        frames(1);
        if (endsFirst) {
            // Begun and ended within one frame's physics steps.
            engine::GameObject& pad = areaOver(thin, "Trampoline");
            // Moved far away so that physics reports no touch of its own; the two calls below are
            // then the only begin and end.
            pad.transform().setPosition({30, 30, 0});
            auto& collider = *pad.getComponent<engine::Collider>();
            thin.onTriggerBegin(collider);
            thin.onTriggerEnd(collider);
        } else {
            areaOver(thin, "Trampoline");
        }
        frames(1);
        if (endsFirst) {
            // A launch would give about 15, so anything below 1 shows that none took place.
            EXPECT_LT(thin.body->velocity().y, 1);
        } else {
            EXPECT_NEAR(thin.body->velocity().y, 15, 1e-4f);
        }
        // Clear in both cases, by the launch or by the end of the touch, so no later frame
        // launches it again.
        EXPECT_FALSE(thin.trampolinePending);
        thin.gameObject().setActive(false);
    }
}

TEST_F(MultiOffThinTest, BelowZeroItDiesShowsItsEffectBlinksAndGoesBackToThePoolForReuse) {
    placeHeroes(1.0f, -1.0f);  // within reach: a living Thin would strike
    MultiOffThin& thin = spawnThin(0);
    frames(1);
    thin.health = 0;
    frames(1);
    EXPECT_FALSE(thin.isDead);  // 0 is still alive
    thin.health = -1;
    markTrace();
    // Kept to show that a dead Thin no longer walks, though both heroes are near.
    const float at = x(thin);
    frames(1);
    ASSERT_TRUE(thin.isDead);
    EXPECT_FLOAT_EQ(thin.body->gravityScale(), 4);
    EXPECT_EQ(fired("ThinDead"), 1);
    markTrace();
    // Stops just short of the two seconds; the two frames further down carry it past them, so the
    // effect is pinned to that moment.
    frames(static_cast<int>(2.0f / kFrame) - 2);  // 2 s dead: no effect yet
    EXPECT_EQ(fired("thinAttacks"), 0);
    EXPECT_FLOAT_EQ(x(thin), at);
    EXPECT_EQ(run(thin), 0);
    EXPECT_EQ(scene().countActiveWithTag("EFthindeath"), 0);
    frames(2);
    EXPECT_EQ(scene().countActiveWithTag("EFthindeath"), 1);
    // Hidden but still active: the blinking has begun, and the object isn't back in the pool yet.
    EXPECT_FALSE(thin.sprite->visible());
    EXPECT_TRUE(thin.gameObject().activeSelf());
    frames(static_cast<int>(0.4f / kFrame) + 1);
    EXPECT_FALSE(thin.gameObject().activeSelf());
    // It has to end the blinking visible, or the next use of this object would start hidden.
    EXPECT_TRUE(thin.sprite->visible());
    EXPECT_EQ(scene().countActiveWithTag("Thin"), 0);

    // The same object again: alive, full health, smoke again, still falling heavily.
    MultiOffThin& again = spawnThin(3);
    // The same address shows that the pool handed back the dead Thin, so the checks below test
    // what activation resets: death and health, but not the gravity scale.
    EXPECT_EQ(&again, &thin);
    EXPECT_FALSE(again.isDead);
    EXPECT_FLOAT_EQ(again.health, 8);
    EXPECT_FLOAT_EQ(again.body->gravityScale(), 4);
    markTrace();
    frames(1);
    EXPECT_EQ(fired("smoke"), 1);
}

}  // namespace
