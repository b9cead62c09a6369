// The Spring level ends against a stored progress mark at, below and above the one each level
// advances: the mark, the save and the progress upload, the points, the hidden offer, the
// closing music and the fifty-wave level's remark; and nothing of the end while the last step
// is still fought, not even in the frame its group comes out.
#include "actors/level/score_manager.h"
#include "tests/support/headless.h"
#include "tests/waves/spring_arena.h"

namespace wavetests {
namespace {

using json = nlohmann::json;

constexpr const char* kRemark = "سوال اینجاست که چجوری این همه دشمن کشتی؟";

struct EndRow {
    const char* level;
    int steps;
    int from, to;       // "savegsingle" holding `from` becomes `to`
    bool saves;         // an advanced mark is saved at once
    bool uploads;       // an advanced mark goes out in the progress upload
    bool bossMusicOff;  // the closing actions switch the boss music off
    const char* pointsKey;
    int bonus;          // added to the level's points on the way into the total
};
const EndRow kEnds[] = {
    {"SpringOnefloorFiveWavesSingle", 5, 1, 2, true, false, false, "emtzlevelOnesingle", 0},
    {"SpringOnefloorTenWavesSingle", 10, 4, 5, true, false, true, "emtzlevelFoursingle", 0},
    {"SpringOnefloorTwentyWavesSingle", 20, 7, 8, true, true, true, "emtzlevelSevensingle", 0},
    {"SpringOnefloorInfinityWavesSingle", 50, 10, 13, false, true, true, "emtzlevelTensingle", 500},
};

TEST_F(SpringArena, TheFourLevelEnds) {
    for (const EndRow& row : kEnds)
        for (int stored : {row.from, row.from - 1, row.from + 1}) {
            // Persian texts in the runs with a mark above the level's own.
            const bool persian = stored > row.from;
            SCOPED_TRACE(std::string(row.level) + ", mark " + std::to_string(stored) + (persian ? ", ir" : ""));
            TearDown();
            SetUp();
            engine::Settings::setInt("savegsingle", stored);
            engine::Settings::setInt("emtz", 40);
            engine::Settings::setString("email", "player@example.com");
            engine::Settings::setString("ip", persian ? "ir" : "");
            ArenaOptions options;
            options.scoreKeeper = true;
            open(row.level, options);
            playTo(row.steps - 1);
            beatEverything();
            size_t beforeSpawn = traceMark();
            while (d_->waveNumber < row.steps && engine::Time::frameCount() < 100000) {
                beforeSpawn = traceMark();
                frames(1);
            }
            // The last group is out and nothing of the end has happened, in this frame or while
            // the step is fought.
            object("admobObj")->setActive(true);
            object("bossSt")->setActive(true);
            frames(240);
            EXPECT_EQ(engine::Settings::getInt("savegsingle", -1), stored);
            EXPECT_TRUE(eventsSince(beforeSpawn, written(row.pointsKey)).empty());
            EXPECT_TRUE(eventsSince(beforeSpawn, named("save")).empty());
            EXPECT_TRUE(active("admobObj"));
            EXPECT_EQ(text("WaveText"), (persian ? " موج " : "Wave ") + std::to_string(row.steps));

            for (int hit = 0; hit < 3; ++hit) game::ScoreManager::Instance()->emtiazplayerhits();
            beatEverything();
            const size_t cleared = traceMark();
            ASSERT_TRUE(framesUntil([&] { return !d_->waveStage(row.steps); }, 200));

            const bool advanced = stored == row.from;
            EXPECT_EQ(engine::Settings::getInt("savegsingle", -1), advanced ? row.to : stored);
            const std::vector<size_t> saves = eventsSince(cleared, named("save"));
            const std::vector<size_t> uploads = eventsSince(cleared, postTo("/zup/zupfiles/saveg.php"));
            EXPECT_EQ(saves.size(), advanced && row.saves ? 1u : 0u);
            EXPECT_EQ(uploads.size(), advanced && row.uploads ? 1u : 0u);
            if (!saves.empty() && !uploads.empty()) {
                EXPECT_LT(saves[0], uploads[0]) << "saved, then uploaded";
            }
            // The points: this run's, under the level's key in every frame of the countdown, and
            // the total they make goes out once.
            EXPECT_EQ(engine::Settings::getInt(row.pointsKey, -1), 43);
            EXPECT_GE(eventsSince(cleared, written(row.pointsKey)).size(), 100u);
            EXPECT_EQ(engine::Settings::getInt("emtz", -1), 43 + row.bonus);
            EXPECT_EQ(eventsSince(cleared, postTo("/zup/zupfiles/upscre.php")).size(), 1u);
            EXPECT_FALSE(active("admobObj")) << "no offer";
            EXPECT_TRUE(active("clapping"));
            EXPECT_TRUE(active("finalmusic"));
            EXPECT_FALSE(active("themeSt"));
            EXPECT_EQ(active("bossSt"), !row.bossMusicOff);
            const bool fifty = row.steps == 50;
            EXPECT_EQ(text("WaveText"), fifty ? (persian ? kRemark : "")
                                              : (persian ? " موج " : "Wave ") + std::to_string(row.steps));
            EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the celebration stops time";
        }
}

}  // namespace
}  // namespace wavetests
