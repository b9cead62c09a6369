// The directors from the level choice through the waves: what starts a level, where and in which
// order each wave appears, its text, what holds a wave open and the handover between waves.
#include "engine/platform/settings.h"
#include "tests/waves/director_arena.h"
#include "tests/waves/program_rows.h"
#include "waves/programs.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_spring_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <optional>

namespace wavetests {
namespace {

using game::WMGraveOneFloorTenwave;
using game::WMSpringOneFloorTenwave;
using game::WMWinterOneFloorTenwaves;
using game::levels::World;
using game::waves::WaveFlags;
using game::waves::WaveProgram;

// Plays whole levels with each of the three wave directors and compares flags, texts, timing and
// spawns with what the level choice asks for. The stored level has to be set before a director is
// opened, and the hero is picked afterwards. Opening a director fills the shared pointer and the
// two reader functions, through which the other helpers and the tests follow it without knowing
// its class. These refer to the director itself, so they hold until its scene is torn down or
// another one is opened.
class DirectorFlow : public DirectorArena {
protected:
    WaveFlags* flags_ = nullptr;
    std::function<int()> waveCounter_;
    std::function<float()> countdown_;

    template <class D>
    D& open(ArenaOptions options = {}) {
        D& d = load<D>(std::move(options));
        flags_ = &d;
        waveCounter_ = [&d] { return d.waveCounter; };
        countdown_ = [&d] { return d.countdown; };
        return d;
    }
    void openWorld(World world, ArenaOptions options = {}) {
        switch (world) {
            case World::Spring: open<WMSpringOneFloorTenwave>(std::move(options)); break;
            case World::Grave: open<WMGraveOneFloorTenwave>(std::move(options)); break;
            case World::Winter: open<WMWinterOneFloorTenwaves>(std::move(options)); break;
        }
    }
    // Picks the hero and runs until the first wave is out.
    void startLevel() {
        // The director needs a frame to come into play and read the stored level before the hero
        // is picked.
        frames(1);
        pickHero();
        // A failed assertion ends this helper but not the calling test, which goes on with its
        // next statement.
        ASSERT_TRUE(framesUntil([this] { return waveCounter_() == 1; }, 10));
    }
    // Beats the current wave and runs until wave `next` is out; returns the game time it took.
    double beatAndAwait(int next) {
        // The clock starts after the objects are gone, so the result covers the handover alone.
        // The limit of 400 frames is about 6.7 s, well over the 2 s countdown.
        beatEverything();
        const double from = engine::Time::time();
        EXPECT_TRUE(framesUntil([&] { return waveCounter_() == next; }, 400)) << "wave " << next;
        return engine::Time::time() - from;
    }
};

const char* worldName(World world) {
    switch (world) {
        case World::Spring: return "Spring";
        case World::Grave: return "Grave";
        case World::Winter: return "Winter";
    }
    return "";
}

// The length is an index into the order five, ten, twenty, infinity. With -1 no index matches, so
// all four flags are expected to be false.
struct ChoiceRow {
    World world;
    std::optional<std::string> selectedLevel;  // none: the key is not stored
    int length;                                // 0 five ... 3 infinity; -1 none
    std::string waveCountText;
};

TEST_F(DirectorFlow, TheLevelChoiceFollowsTheStoredIdentifierOfTheDirectorsOwnWorld) {
    using enum World;
    const ChoiceRow rows[] = {
        {Grave, std::nullopt, 0, "5"},
        {Grave, "", 0, "5"},
        {Grave, "GraveOnefloorFiveWavesSingle", 0, "5"},
        {Grave, "GraveOnefloorTenWavesSingle", 1, "10"},
        {Grave, "GraveOnefloorTwentyWavesSingle", 2, "20"},
        {Grave, "GraveOnefloorInfinityWavesSingle", 3, "50"},
        {Grave, "WinterOnefloorTenWavesSingle", -1, "?"},
        {Grave, "SpringOnefloorTenWavesSingle", -1, "?"},
        {Grave, "GraveTwofloorsTenWavesSingle", -1, "?"},
        {Winter, std::nullopt, 0, "5"},
        {Winter, "WinterOnefloorTenWavesSingle", 1, "10"},
        {Winter, "WinterOnefloorInfinityWavesSingle", 3, "50"},
        {Winter, "GraveOnefloorFiveWavesSingle", -1, "?"},
        {Spring, std::nullopt, 0, "5"},
        {Spring, "", 0, "5"},
        {Spring, "SpringOnefloorFiveWavesSingle", 0, "5"},
        {Spring, "SpringOnefloorTenWavesSingle", 1, "10"},
        {Spring, "SpringOnefloorTwentyWavesSingle", 2, "20"},
        {Spring, "SpringOnefloorInfinityWavesSingle", 3, "50"},
        {Spring, "WinterOnefloorFiveWavesSingle", -1, "?"},
        {Spring, "SpringTwofloorsTwentyWavesSingle", -1, "?"},
        {Spring, "SpringOnefloorTenWavesMultiOff", -1, "?"},
    };
    for (const ChoiceRow& row : rows) {
        SCOPED_TRACE(std::string(worldName(row.world)) + ", " + row.selectedLevel.value_or("(none)"));
        // Each row starts from a fresh engine and empty settings, so neither a stored level nor a
        // picked hero leaks in from the row before.
        TearDown();
        SetUp();
        // An absent key and a stored empty string are separate cases, and both lead to the
        // five-wave level.
        if (row.selectedLevel) engine::Settings::setString("SelectedLevel", *row.selectedLevel);
        openWorld(row.world);
        runSeconds(5.0);  // no hero yet: nothing is chosen and nothing spawns
        EXPECT_FALSE(flags_->fiveWaves || flags_->tenWaves || flags_->twentyWaves || flags_->infinityWaves);
        EXPECT_EQ(activeEnemies(), 0);
        // Read when the director came into play: a later change does not count.
        engine::Settings::setString("SelectedLevel", row.world == Winter ? "WinterOnefloorTwentyWavesSingle" : "");
        pickHero();
        frames(2);
        const bool chosen[] = {flags_->fiveWaves, flags_->tenWaves, flags_->twentyWaves, flags_->infinityWaves};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(chosen[i], i == row.length) << "length " << i;
        // The arena itself writes "?" into this text, so finding it unchanged means the director
        // chose no length. The infinity level shows 50.
        EXPECT_EQ(text("currentlevelwavestxt"), row.waveCountText);
        // Nothing is beaten in this time, so a level that started stays at its first wave, and one
        // that did not has a counter still at 0.
        runSeconds(20.0);
        // A level of the director's own world has its first wave out; any other spawns nothing.
        EXPECT_EQ(waveCounter_() > 0, row.length >= 0);
    }
}

struct ProgramRow {
    World world;
    const char* level;
    const WaveProgram& (*program)();
};
// The Persian text test picks rows from this table by index, so a change of order here must be
// repeated there.
const ProgramRow kPrograms[] = {
    {World::Grave, "GraveOnefloorFiveWavesSingle", game::waves::graveFiveWaves},
    {World::Grave, "GraveOnefloorTenWavesSingle", game::waves::graveTenWaves},
    {World::Winter, "WinterOnefloorFiveWavesSingle", game::waves::winterFiveWaves},
    {World::Winter, "WinterOnefloorTenWavesSingle", game::waves::winterTenWaves},
    {World::Grave, "GraveOnefloorTwentyWavesSingle", game::waves::graveTwentyWaves},
    {World::Grave, "GraveOnefloorInfinityWavesSingle", game::waves::graveInfinityWaves},
    {World::Winter, "WinterOnefloorTwentyWavesSingle", game::waves::winterTwentyWaves},
    {World::Winter, "WinterOnefloorInfinityWavesSingle", game::waves::winterInfinityWaves},
};

// Each program's table is the expectation: the test walks it from the first wave to the last and
// beats each group to bring on the next.
TEST_F(DirectorFlow, EveryWaveSpawnsItsGroupInOrderAtItsPointsWithItsNumber) {
    for (const ProgramRow& row : kPrograms) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        engine::Settings::setString("SelectedLevel", row.level);
        openWorld(row.world);
        const auto& waves = row.program().waves;
        // Marked before the level starts, so the first wave's placements fall after the mark;
        // later waves are marked before the previous group is beaten. Beating only deactivates
        // objects, which adds no placements to the list.
        size_t mark = traceMark();
        startLevel();
        for (size_t k = 1; k <= waves.size(); ++k) {
            SCOPED_TRACE("wave " + std::to_string(k));
            if (k > 1) {
                mark = traceMark();
                beatAndAwait(static_cast<int>(k));
            }
            // Waves are numbered from 1 and stored from 0, so wave 1 is compared with the entry at
            // index 0.
            EXPECT_EQ(spawnsSince(mark), spawnedOf(waves[k - 1]));
            EXPECT_EQ(text("WaveText"), "Wave " + std::to_string(k));
            EXPECT_EQ(flags_->activeStep(), static_cast<int>(k));
        }
    }
}

TEST_F(DirectorFlow, PersianWaveTextsUseTheProgramsPrefixAndFollowALanguageChangeAtTheNextSpawn) {
    // The prefixes differ by a leading space: rows 3, 6 and 7 have none. The comparison is exact,
    // so that space matters.
    const std::pair<ProgramRow, std::string> rows[] = {
        {kPrograms[0], " موج "}, {kPrograms[1], " موج "}, {kPrograms[2], " موج "}, {kPrograms[3], "موج "},
        {kPrograms[4], " موج "}, {kPrograms[5], " موج "}, {kPrograms[6], "موج "},  {kPrograms[7], "موج "}};
    for (const auto& [row, prefix] : rows) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        engine::Settings::setString("SelectedLevel", row.level);
        engine::Settings::setString("ip", "ir");
        openWorld(row.world);
        startLevel();
        EXPECT_EQ(text("WaveText"), prefix + "1");
        // The setting changes while a wave is already out, and the next wave's text must show it.
        // Switching back afterwards proves that the language is read at each of these spawns and
        // not kept from the start.
        engine::Settings::setString("ip", "");
        beatAndAwait(2);
        EXPECT_EQ(text("WaveText"), "Wave 2");
        engine::Settings::setString("ip", "ir");
        beatAndAwait(3);
        EXPECT_EQ(text("WaveText"), prefix + "3");
    }
}

TEST_F(DirectorFlow, AClearedWaveHandsOverAfterTwoSecondsOfGameTimeAndNotWhilePaused) {
    engine::Settings::setString("SelectedLevel", "GraveOnefloorFiveWavesSingle");
    open<WMGraveOneFloorTenwave>();
    startLevel();
    // The spawn frame does not count as cleared, so the countdown is still whole.
    EXPECT_FLOAT_EQ(countdown_(), 2.0f);
    frames(30);
    EXPECT_FLOAT_EQ(countdown_(), 2.0f) << "an open wave does not count down";

    // The handover may take up to two frames beyond the countdown, so anything from 2 s to about
    // 2.033 s passes.
    const double took = beatAndAwait(2);
    EXPECT_GE(took, 2.0 - 1e-6);
    EXPECT_LE(took, 2.0 + 2 * kFrame);
    // The countdown is whole again once the next wave is out, ready for the following handover.
    EXPECT_FLOAT_EQ(countdown_(), 2.0f);

    beatEverything();
    // Half a second of the countdown is used up first, so the pause falls in the middle of it.
    frames(30);
    engine::Time::setTimeScale(0.0f);
    const float held = countdown_();
    frames(600);
    EXPECT_EQ(waveCounter_(), 2);
    EXPECT_FLOAT_EQ(countdown_(), held);
    engine::Time::setTimeScale(1.0f);
    // About 1.5 s of the countdown is left, some 90 frames, so a limit of 100 also shows that it
    // resumed and did not start over.
    EXPECT_TRUE(framesUntil([this] { return waveCounter_() == 3; }, 100));
}

TEST_F(DirectorFlow, AWaveStaysOpenWhileAnyObjectCarriesOneOfItsCountedTagsButBottlesNeverCount) {
    engine::Settings::setString("SelectedLevel", "GraveOnefloorTenWavesSingle");
    open<WMGraveOneFloorTenwave>();
    startLevel();
    for (int k = 2; k <= 9; ++k) beatAndAwait(k);
    // Wave 9 spawns Fat, Dog and Thin but also counts the three Muzzi kinds.
    engine::GameObject& stray = scene_->create("stray");
    // The stray never came from the pool or the wave; its tag alone is what keeps the wave open.
    stray.setTag("MuzziGreen");
    // Only the wave's own kinds are removed. Beating everything would also switch off the stray,
    // since its tag is among the fighting ones.
    for (const char* tag : {"Fat", "Dog", "Thin"})
        for (engine::GameObject* o : scene_->findAllWithTag(tag)) o->setActive(false);
    // Five times the countdown, so a wave wrongly taken as cleared would have moved on by now.
    runSeconds(10.0);
    EXPECT_EQ(waveCounter_(), 9);
    stray.setActive(false);
    // The boss wave's bottles stay where they are; the wave clears with its boss alone.
    EXPECT_TRUE(framesUntil([this] { return waveCounter_() == 10; }, 200));
    // Makes sure that bottles really are out, or the next step would not show that they are
    // ignored.
    ASSERT_EQ(scene_->countActiveWithTag("lifebottle") > 0, true);
    beatEverything();
    EXPECT_TRUE(framesUntil([this] { return !flags_->waveStep10; }, 200)) << "the level ends";
}

TEST_F(DirectorFlow, AKindThePoolCannotGiveIsSkippedAndTheRestOfItsGroupStillSpawns) {
    engine::Settings::setString("SelectedLevel", "GraveOnefloorFiveWavesSingle");
    ArenaOptions options;
    // Without a template the kind is neither defined nor pooled, so the wave's request for it
    // gives nothing.
    options.missingKinds = {"Fat"};
    open<WMGraveOneFloorTenwave>(options);
    startLevel();
    beatAndAwait(2);
    size_t mark = traceMark();
    beatAndAwait(3);
    // The wave's Fat is missing from the list, and its bottle is still placed at its usual point.
    EXPECT_EQ(spawnsSince(mark), (std::vector<std::string>{"lifebottle@B1"}));
    // Nothing of the wave's counted kind is out: it clears from the next frame on.
    mark = traceMark();
    const double took = beatAndAwait(4);
    // There is nothing to beat in wave 3, so the wait for wave 4 is no longer than an ordinary
    // handover.
    EXPECT_LE(took, 2.0 + 2 * kFrame);
    EXPECT_EQ(spawnsSince(mark), (std::vector<std::string>{"Thin@L1"}));
}

TEST_F(DirectorFlow, TheWaveStepFlagsMoveOnOneAtATime) {
    engine::Settings::setString("SelectedLevel", "WinterOnefloorFiveWavesSingle");
    auto& d = open<WMWinterOneFloorTenwaves>();
    frames(1);
    // Before the hero is picked the first step is already current, with its spawn still waiting.
    EXPECT_TRUE(d.waveStep1 && d.spawnPending);
    startLevel();
    for (int k = 2; k <= 5; ++k) {
        beatAndAwait(k);
        // Checks every step up to the maximum, not just the neighbours, so a flag left on from an
        // earlier wave would show.
        for (int j = 1; j <= WaveFlags::kMaxWaves; ++j) EXPECT_EQ(d.waveStep(j), j == k) << j;
        EXPECT_FALSE(d.spawnPending);
    }
    EXPECT_TRUE(d.waveStep5);
    // Compares addresses: access by number must reach the named field itself and not a copy, so a
    // write through either is seen by both.
    EXPECT_EQ(&d.waveStep(37), &d.waveStep37);
}

}  // namespace
}  // namespace wavetests

namespace wavetests {
namespace {

using game::WMGraveOneFloorTenwave;

// The first lookup finds the director in the scene. After it is destroyed and a frame has run, a
// second lookup must give null and not the pointer found before.
TEST_F(DirectorArena, TheGraveDirectorIsFoundOnceAndLookedUpAgainWhenItIsGone) {
    auto& d = load<WMGraveOneFloorTenwave>();
    frames(1);
    EXPECT_EQ(WMGraveOneFloorTenwave::Instance(), &d);
    d.gameObject().destroy();
    frames(1);
    EXPECT_EQ(WMGraveOneFloorTenwave::Instance(), nullptr);
}

}  // namespace
}  // namespace wavetests
