// The compiled wave tables against the level design's own rows, written out as the designers
// keep them: "| wave | counted tags | spawned, in order | other actions | countdown |".
#include "services/level_catalogue.h"
#include "waves/programs.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace game::waves {
namespace {

struct DesignRow {
    int wave = 0;
    std::vector<std::string> counted;
    std::vector<std::string> spawned;  // one entry per object, "Tag@Spot" ("lifebottle@B1")
    std::string other;
    std::string countdown;
};

std::string trim(std::string s) {
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(trim(part));
    return parts;
}

// "Fat x2 at R2" -> two "Fat@R2"; "bottle at B1" -> "lifebottle@B1"; "Boss B copy at L2" -> "BossB@L2".
std::vector<std::string> expandSpawn(const std::string& entry) {
    const auto at = entry.rfind(" at ");
    std::string what = entry.substr(0, at);
    const std::string spot = entry.substr(at + 4);
    int times = 1;
    if (const auto x = what.find(" x"); x != std::string::npos) {
        times = std::stoi(what.substr(x + 2));
        what = what.substr(0, x);
    }
    if (what == "bottle") what = "lifebottle";
    if (what == "Boss B copy") what = "BossB";
    if (what == "Boss C copy") what = "BossC";
    return std::vector<std::string>(times, what + "@" + spot);
}

std::vector<DesignRow> parse(const std::vector<std::string>& lines) {
    std::vector<DesignRow> rows;
    for (const std::string& line : lines) {
        std::vector<std::string> cells = split(line.substr(1, line.size() - 2), '|');
        DesignRow row;
        row.wave = std::stoi(cells.at(0));
        row.counted = split(cells.at(1), ',');
        for (const std::string& entry : split(cells.at(2), ','))
            for (std::string& one : expandSpawn(entry)) row.spawned.push_back(std::move(one));
        row.other = cells.at(3);
        row.countdown = cells.at(4);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> countedOf(const Wave& wave) {
    std::vector<std::string> tags;
    for (Kind kind : wave.counted) tags.emplace_back(tagOf(kind));
    return tags;
}

std::vector<std::string> spawnedOf(const Wave& wave) {
    std::vector<std::string> spawned;
    for (const Spawn& spawn : wave.group)
        for (int i = 0; i < spawn.times; ++i)
            spawned.push_back(std::string(tagOf(spawn.kind)) + "@" + std::string(labelOf(spawn.at)));
    return spawned;
}

void expectProgramMatches(const WaveProgram& program, const std::vector<std::string>& design,
                          std::string_view persianPrefix) {
    const std::vector<DesignRow> rows = parse(design);
    ASSERT_EQ(program.waves.size(), rows.size()) << program.name;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DesignRow& row = rows[i];
        const Wave& wave = program.waves[i];
        SCOPED_TRACE(std::string(program.name) + ", wave " + std::to_string(row.wave));
        EXPECT_EQ(row.wave, static_cast<int>(i) + 1);
        EXPECT_EQ(countedOf(wave), row.counted);
        EXPECT_EQ(spawnedOf(wave), row.spawned);
        EXPECT_EQ(wave.music, row.other == "boss music" ? Music::Boss : Music::Keep);
        EXPECT_EQ(row.countdown, i + 1 == rows.size() ? "level end" : "2");
        EXPECT_EQ(wave.persianPrefix, persianPrefix);
        EXPECT_TRUE(wave.persianText.empty());
        EXPECT_TRUE(wave.fixedText.empty());
        EXPECT_TRUE(wave.setsSpawnRepeat);
    }
}

TEST(WavePrograms, GraveFiveWaves) {
    expectProgramMatches(graveFiveWaves(), {
        "| 1 | MuzziGreen | MuzziGreen at R1 | - | 2 |",
        "| 2 | Dog | Dog at L1 | - | 2 |",
        "| 3 | Fat | Fat at R1, bottle at B1 | - | 2 |",
        "| 4 | Thin, Fat | Thin at L1, Fat at R1 | - | 2 |",
        "| 5 | MuzziHell | MuzziHell at R2 | - | level end |",
    }, " موج ");
}

TEST(WavePrograms, GraveTenWaves) {
    expectProgramMatches(graveTenWaves(), {
        "| 1 | MuzziHell | MuzziHell at R1 | - | 2 |",
        "| 2 | Fat | Fat at L2 | - | 2 |",
        "| 3 | Thin | Thin at R1, Thin at L1 | - | 2 |",
        "| 4 | Fat, Dog | Fat at R1, Dog at R2, bottle at B1 | - | 2 |",
        "| 5 | Thin, MuzziGreen | Thin at L1, MuzziGreen at R1 | - | 2 |",
        "| 6 | MuzziYellow, MuzziHell, MuzziGreen | MuzziYellow at R2, MuzziHell at L1, bottle at B2 | - | 2 |",
        "| 7 | MuzziHell, Fat | MuzziHell at R2, Fat at L2 | - | 2 |",
        "| 8 | Thin, MuzziHell, MuzziYellow, Fat | MuzziHell at L2, MuzziYellow at R1, Thin at L2, bottle at B2 | - | 2 |",
        "| 9 | Fat, Dog, Thin, MuzziHell, MuzziGreen, MuzziYellow | Fat at R1, Dog at L1, Thin at L2 | - | 2 |",
        "| 10 | BossB | Boss B copy at L2, bottle at B1, bottle at B2 | boss music | level end |",
    }, " موج ");
}

TEST(WavePrograms, WinterFiveWaves) {
    expectProgramMatches(winterFiveWaves(), {
        "| 1 | Dog | Dog at R1 | - | 2 |",
        "| 2 | Thin | Thin at L1 | - | 2 |",
        "| 3 | Dog | Dog at R1, Dog at L1, bottle at B1 | - | 2 |",
        "| 4 | MuzziYellow | MuzziYellow at L1, MuzziYellow at R1, bottle at B1 | - | 2 |",
        "| 5 | MuzziHell | MuzziHell at R2, MuzziHell at L1 | - | level end |",
    }, " موج ");
}

TEST(WavePrograms, WinterTenWaves) {
    expectProgramMatches(winterTenWaves(), {
        "| 1 | Dog | Dog at R1 | - | 2 |",
        "| 2 | Fat, Dog | Fat at R1, Dog at L2 | - | 2 |",
        "| 3 | Thin, MuzziHell | Thin at R1, MuzziHell at L1, bottle at B2 | - | 2 |",
        "| 4 | MuzziGreen, Thin | Thin at L2, MuzziGreen at R1 | - | 2 |",
        "| 5 | Thin, MuzziYellow | Thin at R2, MuzziYellow at R2, bottle at B1 | - | 2 |",
        "| 6 | MuzziHell, Thin, Dog | MuzziHell at L2, Thin at L1 | - | 2 |",
        "| 7 | Fat, MuzziYellow | Fat at L1, MuzziYellow at L1 | - | 2 |",
        "| 8 | Dog, MuzziGreen | MuzziGreen at R2, Dog at R1, bottle at B1 | - | 2 |",
        "| 9 | Fat, Dog, Thin | Thin at L2, Dog at R1, Fat at L1 | - | 2 |",
        "| 10 | BossC | Boss C copy at L2, bottle at B1, bottle at B2 | boss music | level end |",
    }, "موج ");
}

struct EndRow {
    const WaveProgram& (*program)();
    levels::World world;
    levels::Length length;
    EndForm form;
    int from, to;
    AfterMark after;
    bool rewardedVideo;
    std::string_view pointsKey;  // of the program's level
};

TEST(WavePrograms, LevelEnds) {
    using levels::Length;
    using levels::World;
    const EndRow rows[] = {
        {graveFiveWaves, World::Grave, Length::Five, EndForm::EachFrame, 2, 3, AfterMark::Flush, true, "emtzlevelTwosingle"},
        {graveTenWaves, World::Grave, Length::Ten, EndForm::Once, 5, 6, AfterMark::Nothing, true, "emtzlevelFivesingle"},
        {winterFiveWaves, World::Winter, Length::Five, EndForm::EachFrame, 3, 4, AfterMark::Flush, false, "emtzlevelThreesingle"},
        {winterTenWaves, World::Winter, Length::Ten, EndForm::EachFrame, 6, 7, AfterMark::Upload, true, "emtzlevelSixsingle"},
    };
    const WMGraveOneFloorTenwave grave;
    const WMWinterOneFloorTenwaves winter;
    for (const EndRow& row : rows) {
        const LevelEnd& end = row.program().end;
        SCOPED_TRACE(std::string(row.program().name));
        // The director runs the program for its level, whose points key the level end writes.
        const WaveDirector& director = row.world == World::Grave ? static_cast<const WaveDirector&>(grave) : winter;
        EXPECT_EQ(director.plan(row.length).program, &row.program());
        EXPECT_EQ(levels::oneFloorSingle(row.world, row.length).pointsKey, row.pointsKey);
        EXPECT_EQ(end.form, row.form);
        EXPECT_EQ(end.markFrom, row.from);
        EXPECT_EQ(end.markTo, row.to);
        EXPECT_EQ(end.afterMark, row.after);
        EXPECT_EQ(end.rewardedVideo, row.rewardedVideo);
        EXPECT_TRUE(end.finalMusic);
        EXPECT_TRUE(end.endText.empty());
    }
}

}  // namespace
}  // namespace game::waves
