// The two-player director in a small arena: the level choice, every wave of the three levels
// (where and when its group appears, its label in every frame, the music), silence with sound
// off, a fetch that yields nothing, and the three level ends.
#include "actors/level/score_manager.h"
#include "tests/twoplayer/two_player_arena.h"
#include "tests/waves/program_rows.h"
#include "twoplayer/multi_off_programs.h"

#include <map>
#include <set>
#include <utility>

namespace twoplayertests {
namespace {

using game::waves::Music;
using game::waves::WaveProgram;
using wavetests::eventsSince;
using wavetests::named;
using wavetests::postTo;
using wavetests::spawnedOf;
using wavetests::written;

constexpr const char* kTen = "SpringOnefloorTenWavesMultiOff";
constexpr const char* kTwenty = "SpringOnefloorTwentyWavesMultiOff";
constexpr const char* kFifty = "SpringOnefloorInfinityWavesMultiOff";

struct LevelRow {
    const char* level;
    const WaveProgram& (*program)();
    std::set<int> bossMusic;  // the waves with the boss music on; the theme plays in all others
};
const LevelRow kLevels[] = {
    {kTen, game::twoplayer::multiOffTenWaves, {10}},
    {kTwenty, game::twoplayer::multiOffTwentyWaves, {8, 15, 20}},
    {kFifty, game::twoplayer::multiOffFiftyWaves, {8, 15, 20, 32, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}},
};

using Spawns = std::vector<std::string>;
// Waves worth naming, from the level design: the labels that break the pattern, the boss's
// places, and the largest groups.
struct NamedWave {
    const char* label;  // nullptr: not named here
    Spawns spawns;      // empty: not named here
};
const std::map<std::pair<std::string, int>, NamedWave> kNamedWaves = {
    {{kTen, 1}, {"موج ۱", {"Thin@R1"}}},
    {{kTen, 10}, {"موج ۱۰", {"BossA@R1", "lifebottle@B1", "lifebottle@B2"}}},
    {{kTwenty, 4}, {nullptr, {"Dog@L1", "Dog@L1", "Dog@R1", "lifebottle@B1"}}},
    {{kTwenty, 8}, {nullptr, {"lifebottle@B1", "BossA@L2", "lifebottle@B2"}}},
    {{kTwenty, 11}, {"۱۱ موج", {}}},
    {{kFifty, 1}, {"نکته: در حال حاضر امکان ثبت رکورد در این ورژن وجود ندارد", {}}},
    {{kFifty, 11}, {"۱۱ موج", {}}},
    {{kFifty, 28}, {"۲۸ موج", {}}},
    {{kFifty, 32}, {nullptr, {"BossA@R1", "Dog@L1", "Dog@R1", "lifebottle@B1", "lifebottle@B2"}}},
    {{kFifty, 37}, {"عدد موج رو بیخیال چجوری به این موج رسیدی ؟", {}}},
    {{kFifty, 44},
     {nullptr, {"MuzziYellow@L1", "MuzziYellow@L1", "MuzziYellow@L1", "MuzziGreen@L1", "MuzziGreen@L1",
                "MuzziGreen@L1", "Thin@L2", "Thin@L2", "MuzziGreen@L1"}}},
    {{kFifty, 47},
     {nullptr, {"MuzziHell@R1", "MuzziHell@L1", "MuzziHell@L1", "MuzziYellow@L2", "MuzziYellow@L1",
                "MuzziYellow@L1", "Thin@L2", "Thin@L2", "Thin@L2"}}},
    {{kFifty, 49}, {"۴۹ موج", {}}},
    {{kFifty, 50},
     {"موج ۵۰", {"Fat@L2", "Fat@L1", "Dog@R2", "Dog@R1", "Thin@L1", "BossA@R2", "lifebottle@B1"}}},
};

TEST_F(TwoPlayerArena, TheLevelChoiceWaitsForThePickAndSetsOneLevelOrNone) {
    struct ChoiceRow {
        std::optional<std::string> stored;  // none: the key is absent
        int waves;                          // 0: no level
    };
    const ChoiceRow choices[] = {
        {std::nullopt, 10},
        {"", 10},
        {kTen, 10},
        {kTwenty, 20},
        {kFifty, 50},
        {"SpringOnefloorFiveWavesMultiOff", 0},
        {"SpringOnefloorTenWavesSingle", 0},
        {"SpringOnefloorInfinityWavesSingle", 0},
        {"SpringTwofloorsTwentyWavesMultiOff", 0},
        {"GraveOnefloorTenWavesMultiOff", 0},
        {"SpringOnefloorTenWavesMultiOnline", 0},
        {"springonefloortenwavesmultioff", 0},
    };
    for (const ChoiceRow& row : choices) {
        SCOPED_TRACE(row.stored ? "\"" + *row.stored + "\"" : std::string("absent"));
        TearDown();
        SetUp();
        open(row.stored);
        // The choice was read when the level started; a later change plays no part.
        frames(1);
        engine::Settings::setString("SelectedLevel", kTwenty);
        frames(120);
        EXPECT_FALSE(d_->tenWaveLevel || d_->twentyWaveLevel || d_->fiftyWaveLevel) << "before the pick";
        EXPECT_TRUE(spawnsSince(0).empty());
        EXPECT_EQ(text("WaveText"), "wave");

        pickHero();
        frames(1);
        EXPECT_EQ(d_->tenWaveLevel, row.waves == 10);
        EXPECT_EQ(d_->twentyWaveLevel, row.waves == 20);
        EXPECT_EQ(d_->fiftyWaveLevel, row.waves == 50);
        // A probe shows the choice under the director's own names, and no five-wave level.
        nlohmann::json probe;
        d_->describe(probe);
        EXPECT_EQ(probe.value("tenWaveLevel", false), row.waves == 10);
        EXPECT_EQ(probe.value("fiftyWaveLevel", false), row.waves == 50);
        EXPECT_EQ(probe.value("waveStage", -1), 1);
        EXPECT_FALSE(probe.contains("fiveWaveLevel") || probe.contains("fiveWaves") || probe.contains("waveNumber"));
        const size_t chosen = traceMark();
        frames(1);
        if (row.waves == 0) {
            frames(300);
            EXPECT_TRUE(spawnsSince(0).empty());
            EXPECT_EQ(text("WaveText"), "wave");
            continue;
        }
        // Wave 1 spawns in the first frame after the choice.
        const WaveProgram& program = row.waves == 10   ? game::twoplayer::multiOffTenWaves()
                                     : row.waves == 20 ? game::twoplayer::multiOffTwentyWaves()
                                                       : game::twoplayer::multiOffFiftyWaves();
        EXPECT_EQ(spawnsSince(chosen), spawnedOf(program.waves[0]));
        EXPECT_EQ(text("WaveText"), program.waves[0].label);
    }
}

TEST_F(TwoPlayerArena, EveryWaveSpawnsItsGroupTwoSecondsAfterTheWaveBeforeIsClearedAndShowsItsLabelInEveryFrame) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        // The labels are the same whatever "ip" holds, and whenever it changes.
        engine::Settings::setString("ip", row.program().waves.size() == 10 ? "ir" : "");
        open(row.level);
        const auto& waves = row.program().waves;
        size_t mark = traceMark();
        start();
        for (int k = 1; k <= static_cast<int>(waves.size()); ++k) {
            SCOPED_TRACE("wave " + std::to_string(k));
            if (k == 25) engine::Settings::setString("ip", "ir");
            if (k > 1) {
                mark = traceMark();
                // The handover comes in the frame 2 s after the first cleared one.
                EXPECT_EQ(beatAndAwait(k), 120);
            }
            Spawns spawned;
            for (const Placed& p : placedSince(mark)) {
                EXPECT_EQ(p.frame, engine::Time::frameCount()) << p.what;
                spawned.push_back(p.what);
            }
            EXPECT_EQ(spawned, spawnedOf(waves[k - 1]));
            const std::string label(waves[k - 1].label);
            if (auto it = kNamedWaves.find({row.level, k}); it != kNamedWaves.end()) {
                if (it->second.label) {
                    EXPECT_EQ(label, it->second.label);
                }
                if (!it->second.spawns.empty()) {
                    EXPECT_EQ(spawned, it->second.spawns);
                }
            }
            EXPECT_EQ(text("WaveText"), label);

            const bool boss = row.bossMusic.count(k) > 0;
            EXPECT_EQ(active("bossSt"), boss);
            EXPECT_EQ(active("themeSt"), !boss);
            // Label and music switch are made again in every frame of the wave; a wave without a
            // switch leaves the music alone.
            object("WaveText")->getComponent<engine::Text>()->setText("");
            object("bossSt")->setActive(!boss);
            object("themeSt")->setActive(boss);
            frames(1);
            EXPECT_EQ(text("WaveText"), label);
            const bool switches = waves[k - 1].music != Music::Keep;
            EXPECT_EQ(active("bossSt"), switches ? boss : !boss);
            object("bossSt")->setActive(boss);
            object("themeSt")->setActive(!boss);
            EXPECT_EQ(d_->activeStep(), k);
        }
    }
}

TEST_F(TwoPlayerArena, NoMusicPlaysWhileSoundIsOff) {
    engine::Settings::setString("sound", "off");
    open(kTwenty);
    frames(1);
    EXPECT_FALSE(active("themeSt")) << "before the pick too";
    start();
    // Through a boss wave and the theme's return after it.
    for (int k = 2; k <= 9; ++k) {
        beatAndAwait(k);
        EXPECT_FALSE(active("themeSt")) << k;
        EXPECT_FALSE(active("bossSt")) << k;
    }
    object("themeSt")->setActive(true);
    frames(1);
    EXPECT_FALSE(active("themeSt"));
}

TEST_F(TwoPlayerArena, AKindThePoolCannotGiveIsSkippedAndTheRestOfTheGroupSpawns) {
    ArenaOptions options;
    options.missingKinds = {"Fat"};
    open(kTen, options);
    start();
    // Wave 2 is Fat alone: nothing comes, and it counts as cleared from the frame after its spawn.
    size_t mark = traceMark();
    EXPECT_EQ(beatAndAwait(2), 120);
    EXPECT_TRUE(spawnsSince(mark).empty());
    mark = traceMark();
    EXPECT_TRUE(framesUntil([this] { return spawned(3); }, 200));
    EXPECT_EQ(spawnsSince(mark), (Spawns{"Dog@R1", "lifebottle@B1"}));
    for (int k = 4; k <= 9; ++k) {
        mark = traceMark();
        beatAndAwait(k);
    }
    EXPECT_EQ(spawnsSince(mark), (Spawns{"Dog@L1", "Thin@L2", "lifebottle@B1"}));
}

// The three level ends against a stored single-player mark at and off the one each level
// advances: the mark and the upload, the time stop, the win panel, the hidden offer, what stays
// untouched (the points and the two-player marks), and nothing of the end while the last wave
// is fought, not even in the frame its group comes out.
TEST_F(TwoPlayerArena, TheThreeLevelEnds) {
    struct EndRow {
        const char* level;
        int waves;
        int from, to;    // "savegsingle" holding `from` becomes `to`
        bool uploads;    // an advanced mark goes out in the progress upload
        bool countdown;  // the win comes 2 s after the last wave is cleared, else at once
        const char* endText;
    };
    const EndRow ends[] = {
        {kTen, 10, 1, 2, false, true, "موج ۱۰"},
        {kTwenty, 20, 4, 5, true, true, "موج ۲۰"},
        {kFifty, 50, 8, 10, true, false, "سوال اینجاست که چجوری این همه دشمن کشتی؟"},
    };
    for (const EndRow& row : ends)
        for (int stored : {row.from, row.from + 1}) {
            SCOPED_TRACE(std::string(row.level) + ", mark " + std::to_string(stored));
            TearDown();
            SetUp();
            engine::Settings::setInt("savegsingle", stored);
            engine::Settings::setInt("savegmultioff", 101);
            engine::Settings::setInt("savegmultion", 201);
            engine::Settings::setInt("emtz", 40);
            engine::Settings::setString("email", "player@example.com");
            const size_t begun = traceMark();
            ArenaOptions options;
            options.scoreKeeper = true;
            options.pauseStandIn = true;
            open(row.level, options);
            playTo(row.waves - 1);
            beatEverything();
            ASSERT_TRUE(framesUntil([&] { return spawned(row.waves); }, 400));
            EXPECT_EQ(engine::Settings::getInt("savegsingle", -1), stored) << "in the spawn frame";
            EXPECT_FALSE(active("YouWin")) << "in the spawn frame";

            // The boss is out and fought: nothing of the end, in the spawn frame or after it.
            object("admobObj")->setActive(true);
            bool untouched = true;
            for (int frame = 0; frame < 240 && untouched; ++frame) {
                frames(1);
                untouched = engine::Settings::getInt("savegsingle", -1) == stored && !active("YouWin") &&
                            active("admobObj") && engine::Time::timeScale() == 1.0f;
            }
            EXPECT_TRUE(untouched);

            // The players' points are above the stored total.
            for (int hit = 0; hit < 3; ++hit) game::ScoreManager::Instance()->emtiazplayerhits();
            beatEverything();
            const size_t cleared = traceMark();
            frames(1);  // the first cleared frame
            const bool advanced = stored == row.from;
            EXPECT_EQ(engine::Settings::getInt("savegsingle", -1), advanced ? row.to : stored);
            EXPECT_FALSE(active("admobObj"));
            if (row.countdown) {
                EXPECT_FALSE(active("YouWin"));
                const int64_t firstCleared = engine::Time::frameCount();
                ASSERT_TRUE(framesUntil([this] { return active("YouWin"); }, 200));
                EXPECT_EQ(engine::Time::frameCount() - firstCleared, 120);
                EXPECT_EQ(engine::Time::timeScale(), 0.0f);
                EXPECT_FALSE(d_->waveStage(row.waves));
                // The pause control lets time run again from the next frame on, and the countdown
                // left below 0 is raised to 0.
                frames(1);
                EXPECT_EQ(engine::Time::timeScale(), 1.0f);
                EXPECT_EQ(d_->waveTimer, 0.0f);
            }
            // Once won, the time stop (of the fifty-wave level: in every frame) and the panel hold.
            bool held = true;
            for (int frame = 0; frame < 60 && held; ++frame) {
                held = active("YouWin") && (row.countdown || (engine::Time::timeScale() == 0.0f &&
                                                              d_->waveStage(row.waves)));
                frames(1);
            }
            EXPECT_TRUE(held);
            EXPECT_EQ(text("WaveText"), row.endText);
            EXPECT_EQ(engine::Settings::getInt("savegsingle", -1), advanced ? row.to : stored);
            EXPECT_EQ(eventsSince(cleared, written("savegsingle")).size(), advanced ? 1u : 0u);
            EXPECT_EQ(eventsSince(0, postTo("/zup/zupfiles/saveg.php")).size(), advanced && row.uploads ? 1u : 0u);
            // The two-player levels keep no points: neither the total nor its upload changes.
            EXPECT_EQ(engine::Settings::getInt("emtz", -1), 40);
            EXPECT_TRUE(eventsSince(0, postTo("/zup/zupfiles/upscre.php")).empty());
            EXPECT_EQ(engine::Settings::getInt("savegmultioff", -1), 101);
            EXPECT_EQ(engine::Settings::getInt("savegmultion", -1), 201);
            EXPECT_TRUE(eventsSince(begun, written("savegmultioff")).empty());
            EXPECT_TRUE(eventsSince(begun, written("savegmultion")).empty());
            EXPECT_TRUE(eventsSince(0, named("ad")).empty()) << "no video offered";
        }
}

}  // namespace
}  // namespace twoplayertests
