// The compiled wave tables against the level design's own rows, written out as the designers
// keep them: "| wave | counted tags | spawned, in order | other actions | countdown |".
#include "services/level_catalogue.h"
#include "tests/waves/program_rows.h"
#include "waves/programs.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_spring_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::waves {
namespace {

using wavetests::countedOf;
using wavetests::spawnedOf;

struct DesignRow {
    int wave = 0;
    std::vector<std::string> counted;
    std::vector<std::string> spawned;  // one entry per object, "Tag@Spot" ("lifebottle@B1")
    std::string other;
    std::string countdown;
};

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
        std::vector<std::string> cells = wavetests::cellsOf(line);
        DesignRow row;
        row.wave = std::stoi(cells.at(0));
        row.counted = wavetests::itemsOf(cells.at(1));
        for (const std::string& entry : wavetests::itemsOf(cells.at(2)))
            for (std::string& one : expandSpawn(entry)) row.spawned.push_back(std::move(one));
        row.other = cells.at(3);
        row.countdown = cells.at(4);
        rows.push_back(std::move(row));
    }
    return rows;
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
    Offer offer;
    bool bossMusicOff;
    std::string_view persianEndText;
    std::string_view pointsKey;  // of the program's level
};

TEST(WavePrograms, LevelEnds) {
    using enum levels::Length;
    using enum levels::World;
    using enum AfterMark;
    using enum Offer;
    const EndForm each = EndForm::EachFrame;
    const EndRow rows[] = {
        {graveFiveWaves, Grave, Five, each, 2, 3, Flush, WithVideo, true, "", "emtzlevelTwosingle"},
        {graveTenWaves, Grave, Ten, EndForm::Once, 5, 6, Nothing, WithVideo, true, "", "emtzlevelFivesingle"},
        {winterFiveWaves, Winter, Five, each, 3, 4, Flush, Shown, true, "", "emtzlevelThreesingle"},
        {winterTenWaves, Winter, Ten, each, 6, 7, Upload, WithVideo, true, "", "emtzlevelSixsingle"},
        {springFiveWaves, Spring, Five, each, 1, 2, Flush, Hidden, false, "", "emtzlevelOnesingle"},
        {springTenWaves, Spring, Ten, each, 4, 5, Flush, Hidden, true, "", "emtzlevelFoursingle"},
        {springTwentyWaves, Spring, Twenty, each, 7, 8, FlushThenUpload, Hidden, true, "", "emtzlevelSevensingle"},
        {springFiftyWaves, Spring, Fifty, each, 10, 13, Upload, Hidden, true,
         "سوال اینجاست که چجوری این همه دشمن کشتی؟", "emtzlevelTensingle"},
    };
    const WMGraveOneFloorTenwave grave;
    const WMWinterOneFloorTenwaves winter;
    const WMSpringOneFloorTenwave spring;
    for (const EndRow& row : rows) {
        const LevelEnd& end = row.program().end;
        SCOPED_TRACE(std::string(row.program().name));
        // The director runs the program for its level, whose points key the level end writes.
        const WaveDirector* director = row.world == Grave    ? static_cast<const WaveDirector*>(&grave)
                                       : row.world == Winter ? static_cast<const WaveDirector*>(&winter)
                                                             : &spring;
        EXPECT_EQ(director->plan(row.length).program, &row.program());
        EXPECT_EQ(levels::oneFloorSingle(row.world, row.length).pointsKey, row.pointsKey);
        EXPECT_EQ(end.form, row.form);
        EXPECT_EQ(end.markFrom, row.from);
        EXPECT_EQ(end.markTo, row.to);
        EXPECT_EQ(end.afterMark, row.after);
        EXPECT_EQ(end.offer, row.offer);
        EXPECT_TRUE(end.finalMusic);
        EXPECT_EQ(end.bossMusicOff, row.bossMusicOff);
        EXPECT_TRUE(end.endText.empty());
        EXPECT_EQ(end.persianEndText, row.persianEndText);
    }
}

}  // namespace
}  // namespace game::waves
