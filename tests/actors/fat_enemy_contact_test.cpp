// Fat's contacts: each tag's damage, points, animation, sound and push; the dead Fat that only
// the grab and the hero's body still reach, with the spring and the second death clip; and the
// handlers its clips call by name.
#include "actors/enemies/fat_enemy.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "tests/actors/enemy_arena.h"

#include <optional>
#include <utility>
#include <vector>

using game::FatEnemy;

namespace {

using Sound = std::pair<std::string, float>;  // clip, volume

// The usual round is to mark the trace, lay a tagged area over the Fat, run frames, and compare
// the Fat's fields with what the arena recorded since the mark. Without a fresh markTrace, sounds
// and triggers from earlier frames would be counted as well.
class FatContactTest : public enemytest::EnemyArena {
protected:
    // The hero stands far off so nothing but the contact acts on the Fat.
    FatEnemy& farFat() {
        placeHero(40);
        FatEnemy& fat = spawn<FatEnemy>("Fat", 0);
        if (fat.body) fat.body->setVelocity({0, 0});  // a body keeps its velocity between uses
        frames(3);
        return fat;
    }
    // Keeps the order in which the clips played, so comparing the whole list also catches an
    // extra, a missing or a swapped sound.
    std::vector<Sound> sounds() const {
        std::vector<Sound> played;
        for (const auto& event : soundsSinceMark()) played.emplace_back(event["clip"], event["volume"].get<float>());
        return played;
    }
    // The hero's body (an area tagged "Player") over the Fat's body.
    engine::GameObject& heroBodyOn(const FatEnemy& fat) { return area("Player", hitBoxCentre(fat), {0.7f, 1.3f}); }
};

// A null trigger or an empty velocity means that check is skipped, not that nothing fired or
// moved; an empty sounds list does demand silence.
struct ContactCase {
    const char* tag;
    bool facingRight;
    bool grabbedBefore;
    float healthLost;
    int points;
    const char* trigger;                  // fired by the contact, or nullptr
    std::vector<Sound> sounds;            // the contact's, then the clip it starts
    std::optional<engine::Vec2> velocity;  // set by the contact
    bool grabbedAfter;
};

TEST_F(FatContactTest, EachTagThatBeginsATouchHasItsEffect) {
    const std::vector<Sound> hurtClip = {{"fatStoneHit", 1.0f}};
    // The push goes against the facing: a Fat facing right is thrown at x -10, one facing left at
    // x 10, both with 2 upwards. The bullet row hears fatStoneHit twice, at 0.8 from the contact
    // and at 1.0 from the hurt clip. The first two rows start grabbed, to show that these blows
    // break the hold.
    const ContactCase cases[] = {
        {"playerhits", false, true, 1, 1, "FatHurt", hurtClip, std::nullopt, false},
        {"playerhitspro", true, true, 3, 3, "fatThrowing", {}, engine::Vec2{-10, 2}, false},
        {"playerhitspro", false, false, 3, 3, "fatThrowing", {}, engine::Vec2{10, 2}, false},
        {"bullet", false, false, 1, 2, "FatHurt", {{"fatStoneHit", 0.8f}, {"fatStoneHit", 1.0f}}, std::nullopt, false},
        {"explosion", true, false, 8, 0, "FatHurt", hurtClip, std::nullopt, false},
        {"grab", false, false, 0, 0, nullptr, {}, std::nullopt, true},
        {"Cograb", false, false, 0, 0, nullptr, {}, std::nullopt, true},
        {"bosskicks", false, false, 0, 0, nullptr, {}, std::nullopt, false},
        {"fathits", false, false, 0, 0, nullptr, {}, std::nullopt, false},
        {"Player", false, false, 0, 0, nullptr, {}, std::nullopt, false},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.facingRight ? " facing right" : ""));
        FatEnemy& fat = farFat();
        fat.facingRight = c.facingRight;
        // Field and animator bool are set together because the playerhits row checks further down
        // that the blow clears both.
        fat.isGrabbed = c.grabbedBefore;
        fat.anim->setBool("fatgrabbed", c.grabbedBefore);
        // The score carries over from row to row, so only the difference belongs to this contact.
        int pointsBefore = points();
        markTrace();
        engine::GameObject& hit = area(c.tag, hitBoxCentre(fat));
        // A single frame has to carry the whole chain: the touch, its damage and push, the
        // trigger, and the sound of the clip that trigger starts.
        frames(1);
        // Counts from a full health of 10, so the explosion's 8 leaves 2 and every row ends with
        // the Fat alive.
        EXPECT_FLOAT_EQ(fat.health, 10 - c.healthLost);
        EXPECT_EQ(points() - pointsBefore, c.points);
        if (c.trigger) {
            EXPECT_EQ(fired("Fat", c.trigger), 1);
        }
        EXPECT_EQ(sounds(), c.sounds);
        if (c.velocity) {
            EXPECT_NEAR(fat.body->velocity().x, c.velocity->x, 1e-4f);
            EXPECT_NEAR(fat.body->velocity().y, c.velocity->y, 1e-4f);
        }
        EXPECT_EQ(fat.isGrabbed, c.grabbedAfter);
        EXPECT_EQ(fat.bossKicked, std::string(c.tag) == "bosskicks");
        if (std::string(c.tag) == "playerhits") {
            EXPECT_FALSE(fat.anim->getBool("fatgrabbed"));
        }
        EXPECT_FALSE(fat.heroOnBody);  // a living Fat never springs
        hit.destroy();
        // Ending the touch takes a frame after the area is gone; only then can the kick's flag be
        // expected to drop.
        frames(1);
        EXPECT_FALSE(fat.bossKicked);  // the kick's contact ended
        // The grab rows end with this set, and farFat runs three frames before the loop writes it
        // again, so a hold left here could act on a Fat that is used once more.
        fat.isGrabbed = false;
        fat.gameObject().setActive(false);
    }
}

TEST_F(FatContactTest, DeadItIgnoresBlowsButStillFeelsTheGrab) {
    FatEnemy& fat = farFat();
    fat.health = 0;
    frames(1);
    ASSERT_TRUE(fat.Fatisdead());
    // Read after the death frame, so that points given for the death itself are not mistaken for a
    // blow's.
    int before = points();
    for (const char* tag : {"playerhits", "playerhitspro", "bullet", "explosion", "bosskicks"}) touch(fat, tag);
    EXPECT_FLOAT_EQ(fat.health, 0);
    EXPECT_EQ(points(), before);
    EXPECT_FALSE(fat.bossKicked);
    // Begun while dead, the grab is ignored; lasting, it holds.
    touchFor(fat, "grab", 2);
    EXPECT_TRUE(fat.isGrabbed);
}

TEST_F(FatContactTest, TheHeroOnADeadFatSpringsOncePerTouchAndHoldsTheSecondDeath) {
    FatEnemy& fat = farFat();
    fat.health = 0;
    frames(40);  // fallen, lying dead
    // The second round shows that leaving the body arms the spring again; a single round could not
    // tell once per touch from once per Fat.
    for (int touchNumber = 1; touchNumber <= 2; ++touchNumber) {
        SCOPED_TRACE(testing::Message() << "touch " << touchNumber);
        markTrace();
        engine::GameObject& heroBody = heroBodyOn(fat);
        // Twelve frames in one touch separate the two kinds of effect: the spring's sound comes
        // once, while the death trigger is fired again on each frame.
        frames(12);
        EXPECT_TRUE(fat.heroOnBody);
        EXPECT_EQ(sounds(), (std::vector<Sound>{{"fatSpring", 0.5f}}));
        // From the frame the touch began: the second death every frame, the first never.
        EXPECT_EQ(fired("Fat", "fatSecondDead"), 12);
        EXPECT_EQ(fired("Fat", "FatDead"), 0);
        heroBody.destroy();
        frames(1);
        EXPECT_FALSE(fat.heroOnBody);
        // Marked after the frame in which the touch ended, so the count of 3 covers just the
        // frames with the hero already off.
        markTrace();
        frames(3);
        EXPECT_EQ(fired("Fat", "FatDead"), 3);
        EXPECT_EQ(fired("Fat", "fatSecondDead"), 0);
    }
}

// An empty argument stands for a handler called without one. A null clip means the handler must
// answer but stay silent.
struct HandlerCase {
    const char* handler;
    std::optional<int> argument;
    const char* clip;  // played at volume 1, or nullptr
};

TEST_F(FatContactTest, ClipsReachTheHandlersByNameAndTheyPlayTheSceneSounds) {
    const HandlerCase cases[] = {
        {"FatAttackAnim", 0, "fatYell"},         {"FatAttackAnim", 1, "fatMaceSwing"},
        {"FatAttackAnim", 2, "fatMaceGround"},   {"FatAttackAnim", 3, nullptr},
        {"FatAttackAnim", 4, nullptr},           {"StomachAttackAnim", 0, nullptr},
        {"StomachAttackAnim", 1, "fatMaceSwing"}, {"StomachAttackAnim", 2, "fatLanding"},
        {"StomachAttackAnim", 3, nullptr},       {"FatHurtAnim", 0, "fatStoneHit"},
        {"FatHurtAnim", 1, nullptr},             {"BulletHits", std::nullopt, "fatStoneHit"},
        {"fatFall", std::nullopt, "fatFall"},
    };
    FatEnemy& fat = farFat();
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler << " " << c.argument.value_or(-1));
        markTrace();
        // Holds for the silent rows too: FatAttackAnim 4 has to be answered although it plays
        // nothing.
        EXPECT_TRUE(fat.gameObject().sendMessage(c.handler, c.argument));
        const std::vector<Sound> expected = c.clip ? std::vector<Sound>{{c.clip, 1.0f}} : std::vector<Sound>{};
        EXPECT_EQ(sounds(), expected);
    }
}

struct LockCase {
    const char* handler;
    int argument;
    bool attackingAfter;
};

// One Fat goes through the rows in order and no frame runs in between, so neither a clip nor the
// cooldown can change the lock. FatAttackAnim 1 and 2 start locked and show that those events
// leave it so; 3 opens it, and StomachAttackAnim 0 has to close it again.
TEST_F(FatContactTest, EachAttackClipLocksAtItsFirstEventAndUnlocksAtItsLast) {
    const LockCase cases[] = {
        {"FatAttackAnim", 0, true},  {"FatAttackAnim", 1, true},     {"FatAttackAnim", 2, true},
        {"FatAttackAnim", 3, false}, {"StomachAttackAnim", 0, true}, {"StomachAttackAnim", 2, true},
        {"StomachAttackAnim", 3, false},
    };
    FatEnemy& fat = farFat();
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler << " " << c.argument);
        fat.gameObject().sendMessage(c.handler, c.argument);
        EXPECT_EQ(fat.isAttacking, c.attackingAfter);
    }
}

// The velocity is read straight after the message, before a frame can alter it. The throw follows
// the facing, the opposite sense to the push of a playerhitspro blow.
TEST_F(FatContactTest, TheLungeThrowsFatForwardAlongItsFacing) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        FatEnemy& fat = farFat();
        fat.facingRight = right;
        fat.gameObject().sendMessage("StomachAttackAnim", 1);
        EXPECT_FLOAT_EQ(fat.body->velocity().x, right ? 6.0f : -6.0f);
        EXPECT_FLOAT_EQ(fat.body->velocity().y, 2.0f);
        fat.gameObject().setActive(false);
    }
}

}  // namespace
