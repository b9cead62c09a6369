// The Spring director through its four levels: where and when each step's group appears, what
// holds a step open, the handover two seconds after a step is cleared, the music and the texts.
#include "tests/waves/program_rows.h"
#include "tests/waves/spring_arena.h"
#include "waves/programs.h"

#include <map>
#include <utility>

namespace wavetests {
namespace {

using game::waves::WaveProgram;

// The program is held as a function and called inside the tests, so building the table does not
// build the programs.
struct LevelRow {
    const char* level;
    const WaveProgram& (*program)();
};
const LevelRow kLevels[] = {
    {"SpringOnefloorFiveWavesSingle", game::waves::springFiveWaves},
    {"SpringOnefloorTenWavesSingle", game::waves::springTenWaves},
    {"SpringOnefloorTwentyWavesSingle", game::waves::springTwentyWaves},
    {"SpringOnefloorInfinityWavesSingle", game::waves::springFiftyWaves},
};

// An unknown level gives 0, which matches no step because steps count from 1.
int stepsOf(const std::string& level) {
    for (const LevelRow& row : kLevels)
        if (row.level == level) return static_cast<int>(row.program().waves.size());
    return 0;
}

using Spawns = std::vector<std::string>;
// Steps worth naming, from the level design: two Thins at once, the boss with its bottles in
// their order, the one boss placed on the right, and the largest group.
const std::map<std::pair<std::string, int>, Spawns> kNamedSteps = {
    {{"SpringOnefloorFiveWavesSingle", 4}, {"Thin@L1", "Thin@R1"}},
    {{"SpringOnefloorTenWavesSingle", 10}, {"BossA@L2", "lifebottle@B1", "lifebottle@B2"}},
    {{"SpringOnefloorTwentyWavesSingle", 8}, {"BossA@L2", "lifebottle@B2", "lifebottle@B1"}},
    {{"SpringOnefloorInfinityWavesSingle", 20}, {"BossA@R1", "lifebottle@B1", "lifebottle@B2"}},
    {{"SpringOnefloorInfinityWavesSingle", 47},
     {"MuzziHell@R1", "MuzziHell@L1", "MuzziHell@L1", "MuzziYellow@L2", "MuzziYellow@L1", "MuzziYellow@L1",
      "Thin@L2", "Thin@L2", "Thin@L2"}},
};

// Plays each level from start to finish and compares what the trace says was placed with the
// compiled program, step by step.
TEST_F(SpringArena, EveryStepSpawnsItsGroupInOneFrameTwoSecondsAfterTheStepBeforeWasCleared) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        open(row.level);
        const auto& steps = row.program().waves;
        std::vector<int> bossSpots;  // the fifty-wave level's boss steps with the boss on the right
        // Taken before start, because step 1's group is already out when start returns. Later
        // steps take a new mark before the step before them is beaten.
        size_t mark = traceMark();
        start();
        for (int k = 1; k <= static_cast<int>(steps.size()); ++k) {
            SCOPED_TRACE("step " + std::to_string(k));
            if (k > 1) {
                mark = traceMark();
                // The handover comes in the frame 2 s after the first cleared one.
                EXPECT_EQ(beatAndAwait(k), 120);
            }
            const std::vector<Placed> placed = placedSince(mark);
            Spawns spawned;
            for (const Placed& p : placed) {
                // beatAndAwait stops in the very frame in which the step number changes, so an
                // object placed even one frame earlier fails here.
                EXPECT_EQ(p.frame, engine::Time::frameCount()) << p.what;
                spawned.push_back(p.what);
                if (p.what == "BossA@R1") bossSpots.push_back(k);
            }
            EXPECT_EQ(spawned, spawnedOf(steps[k - 1]));
            // The comparison above takes its expectation from the compiled program. These lists
            // are written out by hand, so a mistake in the program itself shows up here.
            if (auto named = kNamedSteps.find({row.level, k}); named != kNamedSteps.end()) {
                EXPECT_EQ(spawned, named->second);
            }
            EXPECT_EQ(text("WaveText"), "Wave " + std::to_string(k));
            EXPECT_EQ(d_->activeStep(), k);
            EXPECT_TRUE(d_->waveStage(k));
        }
        // Among all four levels only step 20 of the fifty-wave one puts BossA at R1, and the other
        // levels must leave the list empty.
        EXPECT_EQ(bossSpots, steps.size() == 50 ? std::vector<int>{20} : std::vector<int>{});
    }
}

struct HoldRow {
    const char* level;
    int step;
    const char* tag;  // what is left of the step, or brought in from elsewhere
    bool strayed;     // an object of another step, not of this step's group
};

// Steps are held by tag, not by membership of the group: a Fat brought into step 5 of the
// twenty-wave level holds it just as a leftover Thin holds step 4 of the five-wave level.
TEST_F(SpringArena, AStepStaysOpenWhileAnyObjectCarriesOneOfItsCountedTags) {
    const HoldRow rows[] = {
        {"SpringOnefloorFiveWavesSingle", 4, "Thin", false},
        {"SpringOnefloorTenWavesSingle", 10, "BossA", false},
        {"SpringOnefloorTwentyWavesSingle", 5, "Fat", true},
        {"SpringOnefloorTwentyWavesSingle", 15, "BossA", false},
        {"SpringOnefloorTwentyWavesSingle", 15, "Thin", false},
        {"SpringOnefloorInfinityWavesSingle", 42, "Fat", false},
        {"SpringOnefloorInfinityWavesSingle", 50, "Dog", true},
    };
    for (const HoldRow& row : rows) {
        SCOPED_TRACE(std::string(row.level) + ", step " + std::to_string(row.step) + ", " + row.tag);
        TearDown();
        SetUp();
        open(row.level);
        playTo(row.step);
        engine::GameObject* left = nullptr;
        if (row.strayed) {
            // No frame runs between beating the group and tagging the stray, so the director does
            // not see the step cleared in between.
            beatEverything();
            left = &scene_->create("stray");
            left->setTag(row.tag);
        } else {
            left = scene_->findWithTag(row.tag);
            ASSERT_NE(left, nullptr);
            // Hidden while the rest is beaten, so that this one object survives, and shown again
            // before the next frame runs. One object is enough to hold the step, however many
            // shared its tag.
            left->setActive(false);
            beatEverything();
            left->setActive(true);
        }
        // Well over the two seconds of a handover, so a countdown that had wrongly started would
        // be over by now.
        runSeconds(5.0);
        EXPECT_EQ(d_->activeStep(), row.step);
        EXPECT_FLOAT_EQ(d_->waveTimer, 2.0f) << "no countdown while it is open";
        ASSERT_GT(scene_->countActiveWithTag("lifebottle"), 0) << "bottles lie about, and do not count";
        // Switching the object off is enough: inactive objects do not count, and it need not be
        // destroyed.
        left->setActive(false);
        // The last step has no successor to wait for, so its end is read from its own flag. The
        // 130 frames are the 120 of the countdown and ten to spare.
        const bool last = row.step == stepsOf(row.level);
        EXPECT_TRUE(framesUntil([&] { return last ? !d_->waveStage(row.step) : d_->waveNumber == row.step + 1; },
                                130))
            << "over 2 s after its last object is gone";
    }
}

TEST_F(SpringArena, BossAndThemeStepsSwitchTheMusicWhileSoundIsOnAndNothingSwitchesItOnWhileOff) {
    for (const char* sound : {"", "off"}) {
        SCOPED_TRACE(std::string("sound=") + sound);
        TearDown();
        SetUp();
        const bool on = std::string(sound).empty();
        engine::Settings::setString("sound", sound);
        open("SpringOnefloorTwentyWavesSingle");
        frames(1);
        EXPECT_EQ(active("themeSt"), on) << "silenced from the first frame while off";
        // Step 8 is a boss step, with BossA in its group.
        playTo(8);
        EXPECT_EQ(active("bossSt"), on);
        EXPECT_FALSE(active("themeSt"));
        beatEverything();
        // Half of the two-second countdown. The boss music has to last until step 9 spawns, not
        // just until the boss is beaten.
        frames(60);
        EXPECT_EQ(active("bossSt"), on) << "through the boss step's countdown";
        EXPECT_TRUE(framesUntil([this] { return d_->waveNumber == 9; }, 100));
        EXPECT_EQ(active("themeSt"), on) << "the theme step brings the theme back";
        EXPECT_FALSE(active("bossSt"));
        beatAndAwait(10);
        EXPECT_EQ(active("themeSt"), on) << "a step without a mark leaves it";
        // Step 20 is the last of this level, so beating it leads to the closing music instead of
        // another step.
        for (int k = 11; k <= 20; ++k) beatAndAwait(k);
        beatEverything();
        ASSERT_TRUE(framesUntil([this] { return !d_->waveStage(20); }, 200));
        EXPECT_EQ(active("clapping"), on);
        EXPECT_EQ(active("finalmusic"), on);
        EXPECT_FALSE(active("themeSt"));
        EXPECT_FALSE(active("bossSt"));
    }
}

TEST_F(SpringArena, WaveTextsFollowIpWithStepTwentyOnesFixedTextAndStepThirtySevensRemark) {
    // The usual text, Persian or English, as each step spawns.
    engine::Settings::setString("ip", "ir");
    // With no level stored the director falls back to five waves, as the text below shows.
    open(std::nullopt);
    start();
    EXPECT_EQ(text("currentlevelwavestxt"), "5");
    EXPECT_EQ(text("WaveText"), " موج 1");
    beatAndAwait(2);
    // Changed in the middle of the level: step 3 is already in English, so the language is read as
    // each step spawns and not once at loading.
    engine::Settings::setString("ip", "");
    beatAndAwait(3);
    EXPECT_EQ(text("WaveText"), "Wave 3");

    for (const char* ip : {"", "ir"}) {
        SCOPED_TRACE(std::string("ip=") + ip);
        TearDown();
        SetUp();
        engine::Settings::setString("ip", ip);
        const bool persian = std::string(ip) == "ir";
        auto usual = [persian](int k) { return (persian ? " موج " : "Wave ") + std::to_string(k); };
        open("SpringOnefloorInfinityWavesSingle");
        // The fixed text replaces the number one frame after the spawn, so the spawn frame and the
        // one after it are checked separately.
        playTo(21);
        EXPECT_EQ(text("WaveText"), usual(21)) << "the spawn frame shows the number";
        frames(1);
        EXPECT_EQ(text("WaveText"), "موج ۲۱") << "from the next frame on, in every language";
        frames(60);
        EXPECT_EQ(text("WaveText"), "موج ۲۱");
        // The next spawn writes the usual text over the fixed one, which must not linger into step
        // 22.
        beatAndAwait(22);
        EXPECT_EQ(text("WaveText"), usual(22));
        for (int k = 23; k <= 37; ++k) beatAndAwait(k);
        EXPECT_EQ(d_->waveNumber, 37);
        // Unlike step 21's text, the remark stands in the spawn frame itself and appears only in
        // Persian. In English the step reads "Wave 37".
        EXPECT_EQ(text("WaveText"), persian ? "عدد موج رو بیخیال چجوری به این موج رسیدی ؟" : usual(37));
        beatAndAwait(38);
        EXPECT_EQ(text("WaveText"), usual(38)) << "numbered again";
    }
}

}  // namespace
}  // namespace wavetests
