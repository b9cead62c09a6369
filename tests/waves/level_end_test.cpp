// The level end of each program: when the progress mark moves and what follows it, the ad offer,
// the closing music and the end of the program, against a stored mark at, above and below the
// value the level advances.
#include "engine/platform/settings.h"
#include "tests/waves/director_arena.h"
#include "waves/programs.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

namespace wavetests {
namespace {

using game::WMGraveOneFloorTenwave;
using game::WMWinterOneFloorTenwaves;

// Plays either director, Grave or Winter, through one set of helpers. After open loads a level,
// reachLastWave plays it to its last group, and each test beats that group and watches the end.
// The pointer and the two functions below belong to the loaded director, so a test that calls
// TearDown and SetUp in a loop must call open again before using them.
class LevelEnd : public DirectorArena {
protected:
    game::waves::WaveFlags* flags_ = nullptr;
    // The counters are read through functions because the two directors are different types. Each
    // lambda refers to the director itself, not to bind's parameter, so it stays usable after bind
    // returns, for as long as that director lives.
    std::function<int()> waveCounter_;
    std::function<float()> countdown_;
    int waves_ = 0;

    void open(bool winter, const char* level, int waves, ArenaOptions options = {}) {
        engine::Settings::setString("SelectedLevel", level);
        waves_ = waves;
        if (winter) bind(load<WMWinterOneFloorTenwaves>(std::move(options)));
        else bind(load<WMGraveOneFloorTenwave>(std::move(options)));
    }
    template <class D>
    void bind(D& d) {
        flags_ = &d;
        waveCounter_ = [&d] { return d.waveCounter; };
        countdown_ = [&d] { return d.countdown; };
    }
    // Runs the level up to its last wave, spawned and not yet beaten.
    void reachLastWave() {
        // One frame runs before the hero is picked. A failed ASSERT below ends this helper but not
        // the test that called it.
        frames(1);
        pickHero();
        for (int k = 1; k <= waves_; ++k) {
            if (k > 1) beatEverything();
            ASSERT_TRUE(framesUntil([&] { return waveCounter_() == k; }, 400)) << "wave " << k;
        }
    }
    // `from` is a position in the trace taken with traceMark, so saves made before it are left
    // out. Each comparison adds 0 or 1.
    int saves(size_t from) const {
        int count = 0;
        const auto& events = engine::Trace::collected();
        for (size_t i = from; i < events.size(); ++i) count += events[i].value("ev", "") == "save";
        return count;
    }
    // The default of -1 lies outside the marks these tests store, the lowest being 1, so a missing
    // key cannot pass for a stored mark.
    int mark() const { return engine::Settings::getInt("savegsingle", -1); }
};

struct EndRow {
    bool winter;
    const char* level;
    int waves;
    bool eachFrame;  // the end's actions run through the last countdown
    int from, to;
    bool flushes;    // an advanced mark is saved at once
};
// The Grave ten-wave level is the one row whose end waits for the countdown: its mark is still 5
// in the first cleared frame and is 6 once the countdown is over. The five-wave levels save the
// new mark, while the ten-wave levels move it without a save.
const EndRow kEnds[] = {
    {false, "GraveOnefloorFiveWavesSingle", 5, true, 2, 3, true},
    {false, "GraveOnefloorTenWavesSingle", 10, false, 5, 6, false},
    {true, "WinterOnefloorFiveWavesSingle", 5, true, 3, 4, true},
    {true, "WinterOnefloorTenWavesSingle", 10, true, 6, 7, false},
};

TEST_F(LevelEnd, TheMarkMovesOnceTheLastWaveIsClearedNeverWhileItIsFought) {
    for (const EndRow& row : kEnds) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        engine::Settings::setInt("savegsingle", row.from);
        open(row.winter, row.level, row.waves);
        reachLastWave();
        // Taken after the last spawn, so the save counts below cover the fight and the end but not
        // the earlier waves.
        const size_t spawnedAt = traceMark();
        // The last wave is out: nothing of the end may happen while it is fought.
        runSeconds(5.0);
        EXPECT_EQ(mark(), row.from);
        EXPECT_FALSE(active("admobObj"));
        EXPECT_EQ(saves(spawnedAt), 0);

        beatEverything();
        // The first frame in which the director can see the wave cleared. It separates the rows
        // that act during the countdown from the one that acts when it runs out.
        frames(1);
        EXPECT_EQ(mark(), row.eachFrame ? row.to : row.from) << "first cleared frame";
        EXPECT_EQ(active("admobObj"), row.eachFrame);
        frames(60);
        EXPECT_TRUE(flags_->waveStep(row.waves)) << "still counting down";
        EXPECT_FALSE(active("clapping"));
        // 61 frames have passed since the wave was beaten, so the step has to close by frame 151
        // at the latest.
        EXPECT_TRUE(framesUntil([&] { return !flags_->waveStep(row.waves); }, 90));
        // Everything has happened by the frame the countdown runs out.
        EXPECT_EQ(mark(), row.to);
        EXPECT_TRUE(active("admobObj"));
        // A single save, although the end's actions run in each frame of the countdown: once the
        // mark has gone from 2 to 3 it no longer matches, and the next test shows that a stored 3
        // is left alone.
        EXPECT_EQ(saves(spawnedAt), row.flushes ? 1 : 0);
        EXPECT_TRUE(active("clapping"));
        EXPECT_TRUE(active("finalmusic"));
        EXPECT_FALSE(active("themeSt"));
        EXPECT_FALSE(active("bossSt"));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the win routine stops time";
        EXPECT_LT(countdown_(), 0.0f);
        // Frames go on running at time scale 0, so the director still gets the update in which it
        // clamps the countdown.
        frames(1);
        EXPECT_EQ(countdown_(), 0.0f) << "a negative countdown is clamped the next frame";
    }
}

// The mark advances from one exact value. For the Grave five-wave level that is 2: a stored 1 is
// not lifted to 3, and a stored 3 is neither raised nor saved again.
TEST_F(LevelEnd, AMarkAboveOrBelowTheLevelsOwnStaysAsItIs) {
    for (const EndRow& row : kEnds)
        for (int stored : {row.from - 1, row.from + 1, row.to}) {
            SCOPED_TRACE(std::string(row.level) + " with " + std::to_string(stored));
            TearDown();
            SetUp();
            engine::Settings::setInt("savegsingle", stored);
            open(row.winter, row.level, row.waves);
            reachLastWave();
            const size_t before = traceMark();
            beatEverything();
            ASSERT_TRUE(framesUntil([&] { return !flags_->waveStep(row.waves); }, 200));
            EXPECT_EQ(mark(), stored);
            EXPECT_EQ(saves(before), 0);
        }
}

TEST_F(LevelEnd, AfterTheEndNoWaveSpawnsAgain) {
    open(false, "GraveOnefloorFiveWavesSingle", 5);
    reachLastWave();
    beatEverything();
    ASSERT_TRUE(framesUntil([&] { return !flags_->waveStep5; }, 200));
    const size_t after = traceMark();
    frames(600);
    // With the last step's flag down no step is active, which reads as 0, while the wave counter
    // keeps its final 5.
    EXPECT_EQ(flags_->activeStep(), 0);
    EXPECT_TRUE(spawnsSince(after).empty());
    EXPECT_EQ(waveCounter_(), 5);
}

TEST_F(LevelEnd, BossWavesPlayTheBossMusicWhileSoundIsOn) {
    open(true, "WinterOnefloorTenWavesSingle", 10);
    reachLastWave();
    EXPECT_FALSE(active("themeSt"));
    EXPECT_TRUE(active("bossSt"));
    EXPECT_EQ(scene_->countActiveWithTag("BossC"), 1);
    // The theme is switched on by hand in mid-wave, so the check fails if the director silences it
    // only when the boss spawns.
    object("themeSt")->setActive(true);
    frames(1);
    EXPECT_FALSE(active("themeSt")) << "switched in every frame of the wave";
}

TEST_F(LevelEnd, WithSoundOffNoMusicAndNoApplauseIsSwitchedOn) {
    for (const EndRow& row : kEnds) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        engine::Settings::setString("sound", "off");
        open(row.winter, row.level, row.waves);
        frames(1);
        EXPECT_FALSE(active("themeSt")) << "silenced from the first frame";
        reachLastWave();
        EXPECT_FALSE(active("bossSt"));
        beatEverything();
        ASSERT_TRUE(framesUntil([&] { return !flags_->waveStep(row.waves); }, 200));
        EXPECT_FALSE(active("clapping"));
        EXPECT_FALSE(active("finalmusic"));
        EXPECT_FALSE(active("themeSt"));
        EXPECT_FALSE(active("bossSt"));
        // The ad offer does not depend on the sound setting.
        EXPECT_TRUE(active("admobObj"));
    }
}

// The expected pass, in seconds from the end of the countdown: fireworks on at 0.5, off at 1.0, on
// at 1.5, off at 2.0, on at 2.5, off at 3.0, then the panel at 3.5.
TEST_F(LevelEnd, TheWinRoutineFlashesTheFireworksThreeTimesThenShowsTheWinPanel) {
    ArenaOptions options;
    options.pauseStandIn = true;
    open(false, "GraveOnefloorFiveWavesSingle", 5, options);
    reachLastWave();
    beatEverything();
    ASSERT_TRUE(framesUntil([&] { return !flags_->waveStep5; }, 200));
    const double start = engine::Time::time();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // Game time of each switch of the fireworks and of the win panel.
    std::vector<std::pair<double, bool>> rockets;
    double winAt = -1;
    bool wasOn = false;
    // The loop measures game time, so it ends only if time runs again after the scale of 0 checked
    // above. Eight seconds take in the whole first pass and the start of the second.
    while (engine::Time::time() - start < 8.0) {
        frames(1);
        const bool on = active("allskyrocket");
        // Only changes are recorded, starting from off, so even entries are switches on and odd
        // ones switches off.
        if (on != wasOn) rockets.emplace_back(engine::Time::time() - start, on);
        wasOn = on;
        // Keeps the first sighting only. If the panel fails to show, winAt stays -1 and the check
        // against 3.5 fails.
        if (winAt < 0 && active("YouWin")) winAt = engine::Time::time() - start;
    }
    ASSERT_GE(rockets.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(rockets[i].second, i % 2 == 0);
        EXPECT_NEAR(rockets[i].first, 0.5 * (i + 1), 2.5 * kFrame) << "switch " << i;
    }
    EXPECT_NEAR(winAt, 3.5, 2.5 * kFrame);
    // The flashing goes on after the panel shows: a second pass begins 4 s in.
    ASSERT_GE(rockets.size(), 7u);
    EXPECT_NEAR(rockets[6].first, 4.0, 3.5 * kFrame);
    EXPECT_TRUE(active("YouWin"));

    // Paused, the routine waits with everything else.
    PauseStandIn::paused = true;
    // Two frames let the pause take hold before the state is sampled.
    frames(2);
    const bool frozen = active("allskyrocket");
    frames(120);
    EXPECT_EQ(active("allskyrocket"), frozen);
}

}  // namespace
}  // namespace wavetests
