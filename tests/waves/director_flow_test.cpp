// The directors from the level choice through the waves: what starts a level, where and in which
// order each wave appears, its text, what holds a wave open and the handover between waves.
#include "engine/platform/settings.h"
#include "tests/waves/director_arena.h"
#include "waves/programs.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <optional>

namespace wavetests {
namespace {

using game::WMGraveOneFloorTenwave;
using game::WMWinterOneFloorTenwaves;
using game::waves::WaveFlags;
using game::waves::WaveProgram;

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
    void openWorld(bool winter, ArenaOptions options = {}) {
        if (winter) open<WMWinterOneFloorTenwaves>(std::move(options));
        else open<WMGraveOneFloorTenwave>(std::move(options));
    }
    // Picks the hero and runs until the first wave is out.
    void startLevel() {
        frames(1);
        pickHero();
        ASSERT_TRUE(framesUntil([this] { return waveCounter_() == 1; }, 10));
    }
    // Beats the current wave and runs until wave `next` is out; returns the game time it took.
    double beatAndAwait(int next) {
        beatEverything();
        const double from = engine::Time::time();
        EXPECT_TRUE(framesUntil([&] { return waveCounter_() == next; }, 400)) << "wave " << next;
        return engine::Time::time() - from;
    }
};

std::vector<std::string> expectedSpawns(const game::waves::Wave& wave) {
    std::vector<std::string> spawns;
    for (const game::waves::Spawn& s : wave.group)
        for (int i = 0; i < s.times; ++i)
            spawns.push_back(std::string(tagOf(s.kind)) + "@" + std::string(game::waves::labelOf(s.at)));
    return spawns;
}

struct ChoiceRow {
    bool winter;
    std::optional<std::string> selectedLevel;  // none: the key is not stored
    int length;                                // 0 five ... 3 infinity; -1 none
    std::string waveCountText;
};

TEST_F(DirectorFlow, TheLevelChoiceFollowsTheStoredIdentifierOfTheDirectorsOwnWorld) {
    const ChoiceRow rows[] = {
        {false, std::nullopt, 0, "5"},
        {false, "", 0, "5"},
        {false, "GraveOnefloorFiveWavesSingle", 0, "5"},
        {false, "GraveOnefloorTenWavesSingle", 1, "10"},
        {false, "GraveOnefloorTwentyWavesSingle", 2, "20"},
        {false, "GraveOnefloorInfinityWavesSingle", 3, "50"},
        {false, "WinterOnefloorTenWavesSingle", -1, "?"},
        {false, "SpringOnefloorTenWavesSingle", -1, "?"},
        {false, "GraveTwofloorsTenWavesSingle", -1, "?"},
        {true, std::nullopt, 0, "5"},
        {true, "WinterOnefloorTenWavesSingle", 1, "10"},
        {true, "WinterOnefloorInfinityWavesSingle", 3, "50"},
        {true, "GraveOnefloorFiveWavesSingle", -1, "?"},
    };
    for (const ChoiceRow& row : rows) {
        SCOPED_TRACE((row.winter ? "Winter, " : "Grave, ") + row.selectedLevel.value_or("(none)"));
        TearDown();
        SetUp();
        if (row.selectedLevel) engine::Settings::setString("SelectedLevel", *row.selectedLevel);
        openWorld(row.winter);
        runSeconds(5.0);  // no hero yet: nothing is chosen and nothing spawns
        EXPECT_FALSE(flags_->fiveWaves || flags_->tenWaves || flags_->twentyWaves || flags_->infinityWaves);
        EXPECT_EQ(activeEnemies(), 0);
        // Read when the director came into play: a later change does not count.
        engine::Settings::setString("SelectedLevel", row.winter ? "WinterOnefloorTwentyWavesSingle" : "");
        pickHero();
        frames(2);
        const bool chosen[] = {flags_->fiveWaves, flags_->tenWaves, flags_->twentyWaves, flags_->infinityWaves};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(chosen[i], i == row.length) << "length " << i;
        EXPECT_EQ(text("currentlevelwavestxt"), row.waveCountText);
        runSeconds(20.0);
        // A level of the director's own world has its first wave out; any other spawns nothing.
        EXPECT_EQ(waveCounter_() > 0, row.length >= 0);
    }
}

struct ProgramRow {
    bool winter;
    const char* level;
    const WaveProgram& (*program)();
};
const ProgramRow kPrograms[] = {
    {false, "GraveOnefloorFiveWavesSingle", game::waves::graveFiveWaves},
    {false, "GraveOnefloorTenWavesSingle", game::waves::graveTenWaves},
    {true, "WinterOnefloorFiveWavesSingle", game::waves::winterFiveWaves},
    {true, "WinterOnefloorTenWavesSingle", game::waves::winterTenWaves},
    {false, "GraveOnefloorTwentyWavesSingle", game::waves::graveTwentyWaves},
    {false, "GraveOnefloorInfinityWavesSingle", game::waves::graveInfinityWaves},
    {true, "WinterOnefloorTwentyWavesSingle", game::waves::winterTwentyWaves},
    {true, "WinterOnefloorInfinityWavesSingle", game::waves::winterInfinityWaves},
};

TEST_F(DirectorFlow, EveryWaveSpawnsItsGroupInOrderAtItsPointsWithItsNumber) {
    for (const ProgramRow& row : kPrograms) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        engine::Settings::setString("SelectedLevel", row.level);
        openWorld(row.winter);
        const auto& waves = row.program().waves;
        size_t mark = traceMark();
        startLevel();
        for (size_t k = 1; k <= waves.size(); ++k) {
            SCOPED_TRACE("wave " + std::to_string(k));
            if (k > 1) {
                mark = traceMark();
                beatAndAwait(static_cast<int>(k));
            }
            EXPECT_EQ(spawnsSince(mark), expectedSpawns(waves[k - 1]));
            EXPECT_EQ(text("WaveText"), "Wave " + std::to_string(k));
            EXPECT_EQ(flags_->activeStep(), static_cast<int>(k));
        }
    }
}

TEST_F(DirectorFlow, PersianWaveTextsUseTheProgramsPrefixAndFollowALanguageChangeAtTheNextSpawn) {
    const std::pair<ProgramRow, std::string> rows[] = {
        {kPrograms[0], " موج "}, {kPrograms[1], " موج "}, {kPrograms[2], " موج "}, {kPrograms[3], "موج "},
        {kPrograms[4], " موج "}, {kPrograms[5], " موج "}, {kPrograms[6], "موج "},  {kPrograms[7], "موج "}};
    for (const auto& [row, prefix] : rows) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        engine::Settings::setString("SelectedLevel", row.level);
        engine::Settings::setString("ip", "ir");
        openWorld(row.winter);
        startLevel();
        EXPECT_EQ(text("WaveText"), prefix + "1");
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

    const double took = beatAndAwait(2);
    EXPECT_GE(took, 2.0 - 1e-6);
    EXPECT_LE(took, 2.0 + 2 * kFrame);
    EXPECT_FLOAT_EQ(countdown_(), 2.0f);

    beatEverything();
    frames(30);
    engine::Time::setTimeScale(0.0f);
    const float held = countdown_();
    frames(600);
    EXPECT_EQ(waveCounter_(), 2);
    EXPECT_FLOAT_EQ(countdown_(), held);
    engine::Time::setTimeScale(1.0f);
    EXPECT_TRUE(framesUntil([this] { return waveCounter_() == 3; }, 100));
}

TEST_F(DirectorFlow, AWaveStaysOpenWhileAnyObjectCarriesOneOfItsCountedTagsButBottlesNeverCount) {
    engine::Settings::setString("SelectedLevel", "GraveOnefloorTenWavesSingle");
    open<WMGraveOneFloorTenwave>();
    startLevel();
    for (int k = 2; k <= 9; ++k) beatAndAwait(k);
    // Wave 9 spawns Fat, Dog and Thin but also counts the three Muzzi kinds.
    engine::GameObject& stray = scene_->create("stray");
    stray.setTag("MuzziGreen");
    for (const char* tag : {"Fat", "Dog", "Thin"})
        for (engine::GameObject* o : scene_->findAllWithTag(tag)) o->setActive(false);
    runSeconds(10.0);
    EXPECT_EQ(waveCounter_(), 9);
    stray.setActive(false);
    // The boss wave's bottles stay where they are; the wave clears with its boss alone.
    EXPECT_TRUE(framesUntil([this] { return waveCounter_() == 10; }, 200));
    ASSERT_EQ(scene_->countActiveWithTag("lifebottle") > 0, true);
    beatEverything();
    EXPECT_TRUE(framesUntil([this] { return !flags_->waveStep10; }, 200)) << "the level ends";
}

TEST_F(DirectorFlow, AKindThePoolCannotGiveIsSkippedAndTheRestOfItsGroupStillSpawns) {
    engine::Settings::setString("SelectedLevel", "GraveOnefloorFiveWavesSingle");
    ArenaOptions options;
    options.missingKinds = {"Fat"};
    open<WMGraveOneFloorTenwave>(options);
    startLevel();
    beatAndAwait(2);
    size_t mark = traceMark();
    beatAndAwait(3);
    EXPECT_EQ(spawnsSince(mark), (std::vector<std::string>{"lifebottle@B1"}));
    // Nothing of the wave's counted kind is out: it clears from the next frame on.
    mark = traceMark();
    const double took = beatAndAwait(4);
    EXPECT_LE(took, 2.0 + 2 * kFrame);
    EXPECT_EQ(spawnsSince(mark), (std::vector<std::string>{"Thin@L1"}));
}

TEST_F(DirectorFlow, TheWaveStepFlagsMoveOnOneAtATime) {
    engine::Settings::setString("SelectedLevel", "WinterOnefloorFiveWavesSingle");
    auto& d = open<WMWinterOneFloorTenwaves>();
    frames(1);
    EXPECT_TRUE(d.waveStep1 && d.spawnPending);
    startLevel();
    for (int k = 2; k <= 5; ++k) {
        beatAndAwait(k);
        for (int j = 1; j <= WaveFlags::kMaxWaves; ++j) EXPECT_EQ(d.waveStep(j), j == k) << j;
        EXPECT_FALSE(d.spawnPending);
    }
    EXPECT_TRUE(d.waveStep5);
    EXPECT_EQ(&d.waveStep(37), &d.waveStep37);
}

}  // namespace
}  // namespace wavetests

namespace wavetests {
namespace {

using game::WMGraveOneFloorTenwave;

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
