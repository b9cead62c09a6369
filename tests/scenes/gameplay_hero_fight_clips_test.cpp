// In the level, for both heroes: each button plays its move's clip, which switches on the hit
// areas it strikes with, plays its sounds and motion at its moments, and ends standing with
// every hit area off; the dive and spin rings show their cooldowns.
#include "tests/scenes/gameplay_hero_fight_level.h"

#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"

#include <algorithm>

using namespace herotest;

namespace {

// One hero's row of parameters: pick is the handler that chooses it, buttons names its group of
// controls, and prefix begins its sound clips and also names its test runs.
struct HeroCase {
    const char* pick;
    const char* prefix;
    const char* buttons;
};
constexpr HeroCase kHeroes[] = {{"SelectBrumkel", "brumkel", "brumkelbtns"},
                                {"SelectPesadaiee", "zaravuvaze", "Pdaieebtns"}};

// Each test in this suite runs once per row of kHeroes, on a level set up afresh for that run.
class HeroClips : public FightLevel, public ::testing::WithParamInterface<HeroCase> {};

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// All five moves run one after another in the same level, so each must end cleanly for the next to
// start. The struck set is compared whole, so an extra hit area fails as well as a missing one,
// while sounds are only checked for presence.
TEST_P(HeroClips, EachButtonPlaysItsMoveWithItsStrikesAndSounds) {
    const HeroCase& side = GetParam();
    game::SinglePlayer& hero = pick(side.pick);
    struct Case {
        const char* button;
        const char* state;
        std::set<std::string> struck;
        std::vector<std::string> sounds;  // without the hero's prefix
        // Length of the watch at 60 frames a second: 0.6 gives 36 frames, 2.2 gives 132. It has to
        // outlast the clip, since the last state seen must be Standing.
        float seconds;
    };
    const Case cases[] = {
        {"btnsword", "Sword", {"SwordHit"}, {"sword"}, 0.6f},
        {"btnspin", "Spin", {"SpinHit"}, {"spin"}, 0.8f},
        {"btndive", "Dive", {"DiveHit"}, {"waaah", "dive"}, 0.9f},
        {"btnshoot", "Shoot", {"BulletPref"}, {"drawsling", "stone"}, 0.9f},
        {"btnuse", "Grab", {}, {}, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        next(std::string("press ") + c.button);
        const MoveRecord move = watch(hero, c.seconds);
        ASSERT_GE(move.states.size(), 2u);
        EXPECT_EQ(move.states.front(), c.state);
        EXPECT_EQ(move.states.back(), "Standing");
        EXPECT_EQ(move.struck, c.struck);
        // The inner parentheses make a std::string first; without them two plain character
        // pointers would be added, which does not compile.
        for (const std::string& sound : c.sounds) EXPECT_TRUE(has(move.sounds, side.prefix + ("_" + sound))) << sound;
        EXPECT_EQ(move.grabOpened, std::string(c.state) == "Grab");
        // The struck set gathers areas over the whole watch, so only this separate look shows that
        // they were switched off again.
        EXPECT_TRUE(struckNothingNow(hero));
        frames(30);
    }
}

TEST_P(HeroClips, TheDiveDashesAlongTheFacingAndItsRingCoolsWhileTheSpinsDoesToo) {
    const HeroCase& side = GetParam();
    game::SinglePlayer& hero = pick(side.pick);
    auto ring = [&](const char* button, const char* name) {
        return object(side.buttons).findChild(button)->findChild(name)->getComponent<engine::Image>();
    };
    // The distance checks below expect x to grow, which holds only for a hero facing right. At 30
    // units a second for 0.2 s the dash covers 6 units, hence the bounds of 5 and 7.
    ASSERT_FALSE(hero.brumfacingLeft);
    const float start = hero.transform().position().x;
    next("press btndive");
    watch(hero, 0.9f);
    EXPECT_GT(hero.transform().position().x - start, 5.0f) << "a dash of 30 units a second for 0.2 s";
    EXPECT_LT(hero.transform().position().x - start, 7.0f);
    EXPECT_EQ(hero.body->velocity().x, 0.0f) << "stopped";
    EXPECT_TRUE(ring("btndive", "DivecircleProg")->gameObject().activeSelf());
    next("press btnspin");
    frames(60);
    EXPECT_TRUE(ring("btnspin", "SpinCircleProg")->gameObject().activeSelf());
    // With the 60 frames above, the spin ring has had at least 540 frames, or 9 s, to finish, and
    // the dive ring longer still.
    frames(8 * 60);
    EXPECT_FALSE(ring("btndive", "DivecircleProg")->gameObject().activeSelf());
    EXPECT_FALSE(ring("btnspin", "SpinCircleProg")->gameObject().activeSelf());
}

TEST_P(HeroClips, DeathPlaysOnceAndTheHeroLiesStillThoughItIsFiredEveryFrame) {
    const HeroCase& side = GetParam();
    game::SinglePlayer& hero = pick(side.pick);
    hero.healthstat.setCurrentVal(2);
    standIn("thinhits", hero.transform().position());
    const MoveRecord death = watch(hero, 2.5f);
    EXPECT_EQ(death.states, std::vector<std::string>{"Dead"}) << "death comes before the hurt of the same blow";
    // The state list merges repeats of the same state, so a death clip restarted from Dead would
    // not show there; the sound count catches it.
    EXPECT_EQ(std::count(death.sounds.begin(), death.sounds.end(), side.prefix + std::string("_death")), 1);
    EXPECT_TRUE(object("GameoverPanel").activeSelf());
    next("press btnsword");  // the buttons still fire; the dead hero does not move
    EXPECT_EQ(watch(hero, 0.5f).states, std::vector<std::string>{"Dead"});
}

// The prefix becomes the test name's suffix, so it must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(BothHeroes, HeroClips, ::testing::ValuesIn(kHeroes),
                         [](const auto& info) { return std::string(info.param.prefix); });

}  // namespace
