// The compiled wave tables against the level design's own rows, written out as the designers
// keep them: "| wave | counted tags | spawned, in order | other actions | countdown |".
#include "services/level_catalogue.h"
#include "tests/waves/program_rows.h"
#include "waves/programs.h"
#include "waves/wave_step.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_spring_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game::waves {
namespace {

using wavetests::countedOf;
using wavetests::spawnedOf;

// One table row after parsing. The first three fields are in the form the program is compared in;
// the last two stay as the text of their cells and are interpreted by the comparison.
struct DesignRow {
    // The number written in the row, not its position; the comparison checks that the two agree.
    int wave = 0;
    std::vector<std::string> counted;
    std::vector<std::string> spawned;  // one entry per object, "Tag@Spot" ("lifebottle@B1")
    // Raw text, split into single actions by parseOther.
    std::string other;
    // Either "2" or, on the last row, "level end".
    std::string countdown;
};

// "Fat x2 at R2" -> two "Fat@R2"; "bottle at B1" -> "lifebottle@B1"; "Boss B copy at L2" -> "BossB@L2".
std::vector<std::string> expandSpawn(const std::string& entry) {
    // Works for tags that contain spaces, since only the last " at " splits the entry: "Boss B
    // copy at L2" gives "Boss B copy" and "L2". The spot is already in its short form and needs no
    // table.
    const auto at = entry.rfind(" at ");
    std::string what = entry.substr(0, at);
    const std::string spot = entry.substr(at + 4);
    // An entry without a count stands for one object.
    int times = 1;
    // The count is read before the tag is cut, since both come from the same string. For "Fat x2"
    // the " x" is at 3, so the number starts at 5 and gives 2, and the first 3 characters leave
    // "Fat".
    if (const auto x = what.find(" x"); x != std::string::npos) {
        times = std::stoi(what.substr(x + 2));
        what = what.substr(0, x);
    }
    // The design's names are replaced after the count is gone, so that a counted bottle or boss
    // would still match these whole-word comparisons. Tags not listed here are used as they are
    // written.
    if (what == "bottle") what = "lifebottle";
    if (what == "Boss B copy") what = "BossB";
    if (what == "Boss C copy") what = "BossC";
    // The copies stand next to each other in the result, so "Fat x2 at R2, Thin x2 at R1" means
    // both Fat first and then both Thin; an alternating order has to be written as separate
    // entries.
    return std::vector<std::string>(times, what + "@" + spot);
}

// Turns the rows into DesignRow values in the order given. Cells are read with at(), so a row with
// fewer than five throws, as does one whose first cell does not begin with a number; the numbering
// itself is checked later, by the comparison.
std::vector<DesignRow> parse(const std::vector<std::string>& lines) {
    std::vector<DesignRow> rows;
    for (const std::string& line : lines) {
        std::vector<std::string> cells = wavetests::cellsOf(line);
        DesignRow row;
        row.wave = std::stoi(cells.at(0));
        row.counted = wavetests::itemsOf(cells.at(1));
        // Flattens the cell to one string per object: wave 11 of the Grave twenty-wave table has
        // three entries and yields five strings. Bottles are ordinary entries here, so a row can
        // place one before an enemy, as wave 8 of the Winter twenty-wave table does.
        for (const std::string& entry : wavetests::itemsOf(cells.at(2)))
            for (std::string& one : expandSpawn(entry)) row.spawned.push_back(std::move(one));
        row.other = cells.at(3);
        row.countdown = cells.at(4);
        // The row is moved away here and must not be read afterwards; the next line starts with a
        // new one.
        rows.push_back(std::move(row));
    }
    return rows;
}

// What a program shows beyond its rows: the Persian wave text of each wave, and the waves that
// spawn with the repeat count the wave before left.
struct ProgramTexts {
    // Receives the wave number counted from 1 and returns the complete text, not just the prefix.
    std::function<std::string(int)> persian;  // the wave text of wave k while "ip" is "ir"
    // Wave numbers counted from 1. The default lets a program that sets the count on every wave be
    // described by its text function alone.
    std::set<int> keepSpawnRepeat = {};
};

// Covers programs whose Persian text is one prefix and the number: with "موج " wave 7 becomes "موج
// 7", the digits being the plain ones std::to_string writes. The prefix is captured by copy
// because the returned function is used after the argument is gone.
std::function<std::string(int)> numberedAfter(std::string prefix) {
    return [prefix](int k) { return prefix + std::to_string(k); };
}

// The "other actions" cell: "-", or actions joined by "; ": "boss music", "theme music",
// "fixed text \"...\"", or a Persian remark in place of the number.
struct OtherActions {
    // The defaults describe the cell "-": the music stays, there is no fixed text and no remark.
    // Any field that a cell does not mention keeps them, and the comparison then demands exactly
    // that of the wave.
    Music music = Music::Keep;
    std::string fixedText;
    // Only records that the row announces a remark. Its wording is not in the table; it comes from
    // ProgramTexts.
    bool remark = false;
};

// Reads the fourth cell into the values a wave should hold. Text that matches no known action is
// reported as a failure and the loop goes on, so a new kind of action in a table cannot be passed
// over silently.
OtherActions parseOther(const std::string& cell) {
    OtherActions other;
    // Has to come before the loop, where "-" would be reported as an unknown action.
    if (cell == "-") return other;
    // The actions must arrive without surrounding spaces: the music names are compared whole, and
    // in "theme music; fixed text ..." the second action is recognised only if it starts at
    // position 0.
    for (const std::string& action : wavetests::split(cell, ';')) {
        // rfind with start 0 tests for a beginning. For a fixed text, 12 is the length of the
        // words up to and including the opening quote, and 13 also takes off the closing one: with
        // the text of wave 9 in UTF-8, 22 bytes in all, 22 - 13 = 9 bytes remain. The remark is
        // matched by its first word alone because the Grave and Winter tables describe it in
        // different words.
        if (action == "boss music") other.music = Music::Boss;
        else if (action == "theme music") other.music = Music::Theme;
        else if (action.rfind("fixed text \"", 0) == 0) other.fixedText = action.substr(12, action.size() - 13);
        else if (action.rfind("Persian", 0) == 0) other.remark = true;
        else ADD_FAILURE() << "unknown action: " << action;
    }
    return other;
}

// Compares a program with its table wave by wave. Apart from the length, mismatches do not stop
// the comparison, so a single run lists every wave that differs.
void expectProgramMatches(const WaveProgram& program, const std::vector<std::string>& design,
                          const ProgramTexts& texts) {
    const std::vector<DesignRow> rows = parse(design);
    // Guards the indexing of the program's waves by row number below.
    ASSERT_EQ(program.waves.size(), rows.size()) << program.name;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DesignRow& row = rows[i];
        const Wave& wave = program.waves[i];
        // The tables, the wave texts and the keepSpawnRepeat set all count from 1, the vectors
        // from 0.
        const int k = static_cast<int>(i) + 1;
        SCOPED_TRACE(std::string(program.name) + ", wave " + std::to_string(row.wave));
        // A table whose rows were swapped or numbered twice fails here, even if its length is
        // right.
        EXPECT_EQ(row.wave, k);
        // In order, and independent of what is spawned: wave 9 of the Grave ten-wave table counts
        // six tags and spawns three objects.
        EXPECT_EQ(countedOf(wave), row.counted);
        EXPECT_EQ(spawnedOf(wave), row.spawned);
        const OtherActions other = parseOther(row.other);
        EXPECT_EQ(wave.music, other.music);
        // Also fails for a fixed text the table does not mention, since the expected value is
        // empty then.
        EXPECT_EQ(wave.fixedText, other.fixedText);
        // Table and program only have to agree on whether a remark exists; what it says is
        // compared through waveText below.
        EXPECT_EQ(!wave.persianText.empty(), other.remark);
        // Checks the row itself: "level end" belongs on the last row and "2" on all the others. No
        // field of the program is read here.
        EXPECT_EQ(row.countdown, i + 1 == rows.size() ? "level end" : "2");
        // The prefix has no comparison of its own in this function; a wrong one shows up here as a
        // wrong full text. Waves with a fixed text are no exception: wave 9 of the Winter
        // fifty-wave level must still give its prefix and a plain 9 from waveText, so the fixed
        // text is not part of this result.
        EXPECT_EQ(waveText(wave, k, "ir"), texts.persian(k));
        // With no country stored the English text is expected on every wave, including those with
        // a remark or a fixed text.
        EXPECT_EQ(waveText(wave, k, ""), "Wave " + std::to_string(k));
        EXPECT_EQ(waveText(wave, k, "fa"), "Wave " + std::to_string(k)) << "Persian only while \"ip\" is \"ir\"";
        // The set names the exceptions, hence the negation: for the Grave fifty-wave level 15 is
        // in the set, so wave 15 must have the flag false, and wave 16 must have it true.
        EXPECT_EQ(wave.setsSpawnRepeat, !texts.keepSpawnRepeat.contains(k));
    }
}

// For programs with one prefix throughout and no wave that keeps the previous repeat count. The
// last argument chooses the overload: a string literal leads here, a ProgramTexts to the full
// version.
void expectProgramMatches(const WaveProgram& program, const std::vector<std::string>& design,
                          std::string_view persianPrefix) {
    // The braces build a ProgramTexts from the text function only, so its set of exceptions stays
    // empty and every wave must set the repeat count.
    expectProgramMatches(program, design, {numberedAfter(std::string(persianPrefix))});
}

// The prefix passed at the end starts with a space, as for the other Grave programs; the Winter
// ones go without it.
TEST(WavePrograms, GraveFiveWaves) {
    expectProgramMatches(graveFiveWaves(), {
        "| 1 | MuzziGreen | MuzziGreen at R1 | - | 2 |",
        "| 2 | Dog | Dog at L1 | - | 2 |",
        "| 3 | Fat | Fat at R1, bottle at B1 | - | 2 |",
        "| 4 | Thin, Fat | Thin at L1, Fat at R1 | - | 2 |",
        "| 5 | MuzziHell | MuzziHell at R2 | - | level end |",
    }, " موج ");
}

// Three waves count tags that they do not spawn: MuzziGreen on 6, Fat on 8, and MuzziHell,
// MuzziGreen and MuzziYellow on 9. The test holds the program to both columns as written.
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

// The prefix has no space in front, so wave 1 reads "موج 1" where a Grave level has the same text
// after a leading space. Copying the Grave prefix would fail on all five waves.
TEST(WavePrograms, WinterFiveWaves) {
    expectProgramMatches(winterFiveWaves(), {
        "| 1 | Dog | Dog at R1 | - | 2 |",
        "| 2 | Thin | Thin at L1 | - | 2 |",
        "| 3 | Dog | Dog at R1, Dog at L1, bottle at B1 | - | 2 |",
        "| 4 | MuzziYellow | MuzziYellow at L1, MuzziYellow at R1, bottle at B1 | - | 2 |",
        "| 5 | MuzziHell | MuzziHell at R2, MuzziHell at L1 | - | level end |",
    }, " موج ");
}

// Wave 6 counts Dog although none is spawned. The last wave is the only one to change the music,
// and its "Boss C copy" is compared as "BossC@L2".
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

// Boss waves 8 and 15 are each followed by a wave with theme music, since waves marked "-" in
// between do not touch the music. Wave 20 needs no successor. Wave 14 counts MuzziGreen without
// spawning it.
TEST(WavePrograms, GraveTwentyWaves) {
    expectProgramMatches(graveTwentyWaves(), {
        "| 1 | MuzziHell | MuzziHell at L2 | - | 2 |",
        "| 2 | Fat | Fat at R1, Fat at R2 | - | 2 |",
        "| 3 | MuzziYellow | MuzziYellow at R1, MuzziYellow at L1 | - | 2 |",
        "| 4 | Dog, Thin | Dog at L1, Dog at R1, Thin at R1, bottle at B1 | - | 2 |",
        "| 5 | Dog, MuzziGreen | Dog at L1, MuzziGreen at R1, Dog at L1 | - | 2 |",
        "| 6 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at L1, MuzziGreen at L1, Thin at L2, bottle at B1 | - | 2 |",
        "| 7 | Dog, Thin | Dog at R1, Dog at L2, Thin at R2, Dog at L1 | - | 2 |",
        "| 8 | BossB | Boss B copy at L2, bottle at B1, bottle at B2 | boss music | 2 |",
        "| 9 | Fat, Dog, Thin | Fat at R1, Dog at L1, Thin at L1, Dog at L2 | theme music | 2 |",
        "| 10 | Fat, Dog, MuzziHell | Fat at R1, Dog at L2, Fat at L1, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 11 | Fat, Thin, Dog | Fat x2 at R2, Thin x2 at R1, Dog at R1 | - | 2 |",
        "| 12 | Fat, Dog, Thin | Fat at L2, Fat at L1, Dog at L1, Dog at R1, Thin at L1 | - | 2 |",
        "| 13 | Dog, MuzziYellow | Dog at L2, Dog at R1, Dog at L1, MuzziYellow at L1, MuzziYellow at L2 | - | 2 |",
        "| 14 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at R1, MuzziYellow at L2, bottle at B1 | - | 2 |",
        "| 15 | BossB, Thin | Boss B copy at L2, Thin at L1, bottle at B1, bottle at B2 | boss music | 2 |",
        "| 16 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, MuzziHell at R1 | theme music | 2 |",
        "| 17 | Dog, Fat, MuzziHell | Fat at L2, Dog at L2, Dog at R1, Dog at L2, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 18 | Thin, Dog, Fat | Thin at L1, Fat at L2, Thin at R1, Dog at R2, Dog at L1, Fat at R2 | - | 2 |",
        "| 19 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen at L2, bottle at B1, bottle at B2 | - | 2 |",
        "| 20 | BossB | Boss B copy at L2, bottle at B1, bottle at B2 | boss music | level end |",
    }, " موج ");
}

// The only program here that needs both parts of ProgramTexts: its Persian prefix changes along
// the way and some of its waves do not set the repeat count.
TEST(WavePrograms, GraveFiftyWaves) {
    const std::string remark = "عدد موج رو بیخیال چجوری به این موج رسیدی ؟";
    // The set holds four of the level's boss waves. The other two, 8 and 50, do set the repeat
    // count, so the list cannot be replaced by a test for a boss.
    const ProgramTexts texts{
        [remark](int k) {
            // Wave 37 has no number at all, so it is answered before a prefix is chosen; it is
            // also the point where the prefix changes.
            if (k == 37) return remark;
            // Up to wave 36 the prefix has a leading space, from 38 on it has none: 36 gives " موج
            // 36" and 38 gives "موج 38".
            return (k < 37 ? " موج " : "موج ") + std::to_string(k);
        },
        {15, 20, 32, 41}};
    // The cell of wave 37 carries only a description that begins with "Persian"; the sentence
    // itself reaches the comparison through texts.
    expectProgramMatches(graveInfinityWaves(), {
        "| 1 | MuzziHell | MuzziHell at L2 | - | 2 |",
        "| 2 | Fat | Fat at R1 | - | 2 |",
        "| 3 | MuzziYellow | MuzziYellow at R1, MuzziYellow at R2 | - | 2 |",
        "| 4 | Dog, Thin | Dog at L1, Dog at R1, Thin at R1, bottle at B1 | - | 2 |",
        "| 5 | Dog, MuzziGreen | Dog at L1, MuzziGreen at R1, Dog at L1 | - | 2 |",
        "| 6 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at L1, MuzziGreen at L1, Thin at L2, bottle at B1 | - | 2 |",
        "| 7 | Dog, Thin | Dog at R1, Dog at L2, Thin at R2, Dog at L1 | - | 2 |",
        "| 8 | Thin, BossB | Thin at R2, Boss B copy at L2 | boss music | 2 |",
        "| 9 | Fat, Dog, Thin | Fat at R1, Dog at L1, Thin at L1, Dog at L2 | theme music | 2 |",
        "| 10 | Fat, Dog, MuzziHell | Fat at R1, Dog at L2, Fat at L1, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 11 | Fat, Thin, Dog | Fat x2 at R2, Thin x2 at R1, Dog at R1 | - | 2 |",
        "| 12 | Fat, Dog, Thin | Fat at L2, Fat at L1, Dog at L1, Dog at R1, Thin at L1 | - | 2 |",
        "| 13 | Dog, MuzziYellow | Dog at L2, Dog at R1, Dog at L1, MuzziYellow at L1, MuzziYellow at L2 | - | 2 |",
        "| 14 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at R1, MuzziYellow at L2, bottle at B1 | - | 2 |",
        "| 15 | BossB, Fat | Fat at L1, Boss B copy at L2, bottle at B1, bottle at B2 | boss music | 2 |",
        "| 16 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, MuzziHell at R1 | theme music | 2 |",
        "| 17 | Dog, Fat, MuzziHell | Fat at L2, Dog at L2, Dog at R1, Dog at L2, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 18 | Thin, Dog, Fat | Thin at L1, Fat at L2, Thin at R1, Dog at R2, Dog at L1, Fat at R2 | - | 2 |",
        "| 19 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen at L2, bottle at B1, bottle at B2 | - | 2 |",
        "| 20 | BossB | Boss B copy at R1, bottle at B1, bottle at B2 | boss music | 2 |",
        "| 21 | Thin | Thin at R1, Thin at R2, Thin at L1, Thin at L2, bottle at B2 | theme music | 2 |",
        "| 22 | Dog, MuzziGreen | Dog at L1, MuzziGreen at R1, Dog at L1 | - | 2 |",
        "| 23 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at L1, MuzziGreen at L1, Thin at L2, bottle at B1 | - | 2 |",
        "| 24 | Dog, Thin | Dog at R1, Dog at L2, Thin at R2, Dog at L1 | - | 2 |",
        "| 25 | Fat | Fat x3 at L2, bottle at B2 | - | 2 |",
        "| 26 | Fat, Dog, Thin | Fat at R1, Dog at L1, Thin at L1, Dog at L2 | - | 2 |",
        "| 27 | Fat, Dog, MuzziHell | Fat at R1, Dog at L2, Fat at L1, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 28 | Fat, Thin, Dog | Fat x2 at R2, Thin x2 at R1, Dog at R1 | - | 2 |",
        "| 29 | Fat, Dog, Thin | Fat at L2, Fat at L1, Dog at L1, Dog at R1, Thin at L1 | - | 2 |",
        "| 30 | Dog, MuzziYellow | Dog at L2, Dog at R1, Dog at L1, MuzziYellow at L1, MuzziYellow at L2 | - | 2 |",
        "| 31 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at R1, MuzziYellow at L2, bottle at B1 | - | 2 |",
        "| 32 | BossB, Dog | Boss B copy at L2, Dog at L1, bottle at B1, bottle at B2 | boss music | 2 |",
        "| 33 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, MuzziHell at R1 | theme music | 2 |",
        "| 34 | Dog, Fat, MuzziHell | Fat at L2, Dog at L2, Dog at R1, Dog at L2, MuzziHell at R2 | - | 2 |",
        "| 35 | Thin, Dog, Fat | Thin at L1, Fat at L2, Thin at R1, Dog at R2, Dog at L1, Fat at R2 | - | 2 |",
        "| 36 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen at L2, MuzziGreen at R2 | - | 2 |",
        "| 37 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, MuzziHell at R1, Dog at L2 | Persian remark in place of the wave number (see *Wave texts*) | 2 |",
        "| 38 | Dog, Fat, MuzziHell | Fat at L2, Dog at L2, Dog at R1, Dog at L2, MuzziHell x2 at R2 | - | 2 |",
        "| 39 | Thin, Dog, Fat | Thin at L1, Fat at L2, Thin at R1, Dog at R2, Dog at L1, Fat at R2 | - | 2 |",
        "| 40 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen x2 at L2 | - | 2 |",
        "| 41 | BossB, MuzziHell | Boss B copy at L2, bottle at B1, MuzziHell at L1 | boss music | 2 |",
        "| 42 | Thin, Fat | Thin at R1, Thin at R2, Thin at L1, Fat x3 at L2, bottle at B2 | theme music | 2 |",
        "| 43 | Dog, MuzziGreen | Dog at L1, MuzziGreen at R1, Dog at L1 | - | 2 |",
        "| 44 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at L2, MuzziYellow at L1, MuzziYellow at R1, MuzziGreen at L1, MuzziGreen at R2, Thin at L2, Thin at R2 | - | 2 |",
        "| 45 | Dog, Thin | Thin at R2, Thin at R1, Thin at L2, Thin at R2, Dog at L1, Dog at R1, Dog at L2 | - | 2 |",
        "| 46 | Fat | Fat x3 at L2 | - | 2 |",
        "| 47 | MuzziHell, MuzziYellow, Thin | MuzziHell at R1, MuzziHell x2 at L1, MuzziYellow at L2, MuzziYellow x2 at L1, Thin x3 at L2 | - | 2 |",
        "| 48 | Fat, Dog, MuzziHell | Fat at R1, Dog at L2, Fat at L1, MuzziHell at R2, MuzziHell at L2, bottle at B2 | - | 2 |",
        "| 49 | Fat, Thin, Dog | Dog at R2, Fat x2 at R2, Thin at R2, Thin at R1, Dog at R1, Fat at R2 | - | 2 |",
        "| 50 | Fat, Dog, Thin, BossB | Boss B copy at L2, Fat at L2, Fat at L1, Dog at R2, Dog at R1, Thin at L1, bottle at B1 | boss music | level end |",
    }, texts);
}

// Not the Grave twenty-wave plan with another boss: the second boss comes on wave 14 rather than
// 15, and wave 8 spawns a bottle before its boss. Theme music is set on wave 9 and again on 10.
// The cell tells what a wave sets, not what is already playing, so the repetition must stay in
// both table and program.
TEST(WavePrograms, WinterTwentyWaves) {
    expectProgramMatches(winterTwentyWaves(), {
        "| 1 | Thin | Thin at R1, Thin at L1 | - | 2 |",
        "| 2 | Fat | Fat at R1, Fat at L1 | - | 2 |",
        "| 3 | MuzziYellow | MuzziYellow at R1, MuzziYellow at R2 | - | 2 |",
        "| 4 | Dog | Dog x2 at L1, Dog at R1, bottle at B1 | - | 2 |",
        "| 5 | Thin, Fat, MuzziGreen | Thin at L1, MuzziGreen at R1, Fat at L2 | - | 2 |",
        "| 6 | MuzziYellow, Thin | MuzziYellow at L1, MuzziYellow at R1, Thin at L2, bottle at B1 | - | 2 |",
        "| 7 | Dog, MuzziYellow, Thin | Thin at R1, Thin at L2, MuzziYellow at R2, Dog at L1 | - | 2 |",
        "| 8 | BossC | bottle at B1, Boss C copy at L2, bottle at B2 | boss music | 2 |",
        "| 9 | Fat, Dog, Thin | Fat at L2, Dog at L1, Thin at L1 | theme music | 2 |",
        "| 10 | Fat, Dog, Thin, MuzziHell | Fat at R1, Dog at L2, Thin at L1, MuzziHell at R2, bottle at B2 | theme music | 2 |",
        "| 11 | Fat, Thin, Dog | Fat at L2, Fat at L1, Thin at L1, Thin at R1, Dog at L2 | - | 2 |",
        "| 12 | Fat, Dog, Thin | Fat at L2, Fat at L1, Dog at L1, Dog at R1, Thin at L1 | - | 2 |",
        "| 13 | Dog, MuzziYellow | Dog at L2, Dog at R1, Dog at L1, MuzziYellow at L1, MuzziYellow at L2 | - | 2 |",
        "| 14 | BossC, Thin | Boss C copy at L2, Thin at L1, bottle at B1, bottle at B2 | boss music | 2 |",
        "| 15 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at R1, MuzziYellow at L2, bottle at B1 | theme music | 2 |",
        "| 16 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, Dog at R1, Dog at L2 | - | 2 |",
        "| 17 | Dog, Fat, MuzziHell | Fat at L2, Dog x2 at L2, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 18 | Thin, Dog | Thin at L1, Thin at L2, Thin at R1, Dog at R2, Dog at L1, Dog at R2 | - | 2 |",
        "| 19 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen at L2, bottle at B1, bottle at B2 | - | 2 |",
        "| 20 | BossC | Boss C copy at L2, bottle at B1, bottle at B2 | boss music | level end |",
    }, "موج ");
}

// The rows largely follow the Grave fifty-wave table with Boss C for Boss B. The differences are
// in the texts: waves 9, 15 and 20 have a fixed text besides their music change, and the Persian
// prefix is the same before and after wave 37.
TEST(WavePrograms, WinterFiftyWaves) {
    const std::string remark = "عدد موج رو بیخیال چجوری به این موج رسیدی ؟";
    // No set of exceptions is given, so waves 15, 20, 32 and 41, which keep the earlier repeat
    // count in the Grave level, must set it here.
    const ProgramTexts texts{[remark](int k) { return k == 37 ? remark : "موج " + std::to_string(k); }};
    expectProgramMatches(winterInfinityWaves(), {
        "| 1 | MuzziHell | MuzziHell at L2 | - | 2 |",
        "| 2 | Fat | Fat at R1 | - | 2 |",
        "| 3 | MuzziYellow | MuzziYellow at R1, MuzziYellow at R2 | - | 2 |",
        "| 4 | Dog, Thin | Dog at L1, Dog at R1, Thin at R1, bottle at B1 | - | 2 |",
        "| 5 | Dog, MuzziGreen | Dog at L1, MuzziGreen at R1, Dog at L1 | - | 2 |",
        "| 6 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at L1, MuzziGreen at L1, Thin at L2, bottle at B1 | - | 2 |",
        "| 7 | Dog, Thin | Dog at R1, Dog at L2, Thin at R2, Dog at L1 | - | 2 |",
        "| 8 | Thin, BossC | Thin at R2, Boss C copy at L2 | boss music | 2 |",
        "| 9 | Fat, Dog, Thin | Fat at R1, Dog at L1, Thin at L1, Dog at L2 | theme music; fixed text \"موج ۹\" | 2 |",
        "| 10 | Fat, Dog, MuzziHell | Fat at R1, Dog at L2, Fat at L1, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 11 | Fat, Thin, Dog | Fat x2 at R2, Thin x2 at R1, Dog at R1 | - | 2 |",
        "| 12 | Fat, Dog, Thin | Fat at L2, Fat at L1, Dog at L1, Dog at R1, Thin at L1 | - | 2 |",
        "| 13 | Dog, MuzziYellow | Dog at L2, Dog at R1, Dog at L1, MuzziYellow at L1, MuzziYellow at L2 | - | 2 |",
        "| 14 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at R1, MuzziYellow at L2, bottle at B1 | - | 2 |",
        "| 15 | BossC, Fat | Fat at L1, Boss C copy at L2, bottle at B1, bottle at B2 | boss music; fixed text \"موج ۱۵\" | 2 |",
        "| 16 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, MuzziHell at R1 | theme music | 2 |",
        "| 17 | Dog, Fat, MuzziHell | Fat at L2, Dog at L2, Dog at R1, Dog at L2, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 18 | Thin, Dog, Fat | Thin at L1, Fat at L2, Thin at R1, Dog at R2, Dog at L1, Fat at R2 | - | 2 |",
        "| 19 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen at L2, bottle at B1, bottle at B2 | - | 2 |",
        "| 20 | BossC | Boss C copy at R1, bottle at B1, bottle at B2 | boss music; fixed text \"موج ۲۰\" | 2 |",
        "| 21 | Thin | Thin at R1, Thin at R2, Thin at L1, Thin at L2, bottle at B2 | theme music | 2 |",
        "| 22 | Dog, MuzziGreen | Dog at L1, MuzziGreen at R1, Dog at L1 | - | 2 |",
        "| 23 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at L1, MuzziGreen at L1, Thin at L2, bottle at B1 | - | 2 |",
        "| 24 | Dog, Thin | Dog at R1, Dog at L2, Thin at R2, Dog at L1 | - | 2 |",
        "| 25 | Fat | Fat x3 at L2, bottle at B2 | - | 2 |",
        "| 26 | Fat, Dog, Thin | Fat at R1, Dog at L1, Thin at L1, Dog at L2 | - | 2 |",
        "| 27 | Fat, Dog, MuzziHell | Fat at R1, Dog at L2, Fat at L1, MuzziHell at R2, bottle at B2 | - | 2 |",
        "| 28 | Fat, Thin, Dog | Fat x2 at R2, Thin x2 at R1, Dog at R1 | - | 2 |",
        "| 29 | Fat, Dog, Thin | Fat at L2, Fat at L1, Dog at L1, Dog at R1, Thin at L1 | - | 2 |",
        "| 30 | Dog, MuzziYellow | Dog at L2, Dog at R1, Dog at L1, MuzziYellow at L1, MuzziYellow at L2 | - | 2 |",
        "| 31 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at R1, MuzziYellow at L2, bottle at B1 | - | 2 |",
        "| 32 | BossC, Dog | Boss C copy at L2, Dog at L1, bottle at B1, bottle at B2 | boss music | 2 |",
        "| 33 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, MuzziHell at R1 | theme music | 2 |",
        "| 34 | Dog, Fat, MuzziHell | Fat at L2, Dog at L2, Dog at R1, Dog at L2, MuzziHell at R2 | - | 2 |",
        "| 35 | Thin, Dog, Fat | Thin at L1, Fat at L2, Thin at R1, Dog at R2, Dog at L1, Fat at R2 | - | 2 |",
        "| 36 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen at L2, MuzziGreen at R2 | - | 2 |",
        "| 37 | Dog, MuzziHell | Dog at L1, MuzziHell at L1, MuzziHell at R1, Dog at L2 | Persian wave text: remark (see below) | 2 |",
        "| 38 | Dog, Fat, MuzziHell | Fat at L2, Dog at L2, Dog at R1, Dog at L2, MuzziHell x2 at R2 | - | 2 |",
        "| 39 | Thin, Dog, Fat | Thin at L1, Fat at L2, Thin at R1, Dog at R2, Dog at L1, Fat at R2 | - | 2 |",
        "| 40 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at L2, Dog at R1, Thin at L1, MuzziHell at L1, MuzziYellow at L2, MuzziGreen x2 at L2 | - | 2 |",
        "| 41 | BossC, MuzziHell | Boss C copy at L2, bottle at B1, MuzziHell at L1 | boss music | 2 |",
        "| 42 | Thin, Fat | Thin at R1, Thin at R2, Thin at L1, Fat x3 at L2, bottle at B2 | theme music | 2 |",
        "| 43 | Dog, MuzziGreen | Dog at L1, MuzziGreen at R1, Dog at L1 | - | 2 |",
        "| 44 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at L2, MuzziYellow at L1, MuzziYellow at R1, MuzziGreen at L1, MuzziGreen at R2, Thin at L2, Thin at R2 | - | 2 |",
        "| 45 | Dog, Thin | Thin at R2, Thin at R1, Thin at L2, Thin at R2, Dog at L1, Dog at R1, Dog at L2 | - | 2 |",
        "| 46 | Fat | Fat x3 at L2 | - | 2 |",
        "| 47 | MuzziHell, MuzziYellow, Thin | MuzziHell at R1, MuzziHell x2 at L1, MuzziYellow at L2, MuzziYellow x2 at L1, Thin x3 at L2 | - | 2 |",
        "| 48 | Fat, Dog, MuzziHell | Fat at R1, Dog at L2, Fat at L1, MuzziHell at R2, MuzziHell at L2, bottle at B2 | - | 2 |",
        "| 49 | Fat, Thin, Dog | Dog at R2, Fat x2 at R2, Thin at R2, Thin at R1, Dog at R1, Fat at R2 | - | 2 |",
        "| 50 | Fat, Dog, Thin, BossC | Boss C copy at L2, Fat at L2, Fat at L1, Dog at R2, Dog at R1, Thin at L1, bottle at B1 | boss music | level end |",
    }, texts);
}

// What one program is expected to do at its end, together with the level it belongs to. Rows are
// filled by position, so a new field without a default, or one put in the middle, means touching
// all of them.
struct EndRow {
    // The function that returns the program by reference, not a copy of the program: the test
    // compares addresses, which works only if each call returns the same object.
    const WaveProgram& (*program)();
    // World and length together pick the director's plan and the catalogue entry the row is
    // checked against.
    levels::World world;
    levels::Length length;
    // EachFrame for all rows except the Grave ten-wave level, which is Once.
    EndForm form;
    // The stored mark the end looks for and the one it puts in its place. The step is not always
    // one: the fifty-wave levels go from 8 to 10, 12 to 14 and 10 to 13, so neither value can be
    // computed from the other.
    int from, to;
    // What follows an advanced mark. It depends on neither world nor length alone: the three
    // ten-wave levels have Nothing, Upload and Flush.
    AfterMark after;
    // Hidden in the four Spring rows, Shown for the Winter five-wave level, WithVideo in the rest.
    Offer offer;
    // False for the Spring five-wave level alone. It does not follow from the wave tables: the
    // Grave and Winter five-wave levels have no boss music either and are still true.
    bool bossMusicOff;
    std::string_view persianEndText;
    // Compared with the level catalogue and not with the program's end, which is why it is the one
    // key in the row.
    std::string_view pointsKey;  // of the program's level
    // Defaulted because a single row differs, the Winter fifty-wave level, which expects false.
    bool finalMusic = true;
    // The text that goes with no language. The Grave and Winter fifty-wave levels put their
    // closing remark here, while the Spring one has its remark in persianEndText and leaves this
    // empty.
    std::string_view endText = {};
};

// Checks the ends of all twelve programs, and that director, program and level catalogue agree on
// which program and which points key belong to a level. The using lines bring the enum values in
// unqualified to keep the rows short.
TEST(WavePrograms, LevelEnds) {
    using enum levels::Length;
    using enum levels::World;
    using enum AfterMark;
    using enum Offer;
    // EndForm is not among the enums opened above, so the common value gets a short name and the
    // one exception is written out in full.
    const EndForm each = EndForm::EachFrame;
    // One row for each of the three worlds with each of the four lengths. A program added
    // elsewhere is not picked up by itself; it needs its own row.
    const EndRow rows[] = {
        {graveFiveWaves, Grave, Five, each, 2, 3, Flush, WithVideo, true, "", "emtzlevelTwosingle"},
        {graveTenWaves, Grave, Ten, EndForm::Once, 5, 6, Nothing, WithVideo, true, "", "emtzlevelFivesingle"},
        {winterFiveWaves, Winter, Five, each, 3, 4, Flush, Shown, true, "", "emtzlevelThreesingle"},
        {winterTenWaves, Winter, Ten, each, 6, 7, Upload, WithVideo, true, "", "emtzlevelSixsingle"},
        {graveTwentyWaves, Grave, Twenty, each, 8, 9, Upload, WithVideo, true, "", "emtzlevelEightsingle"},
        {graveInfinityWaves, Grave, Fifty, each, 8, 10, Upload, WithVideo, true, "", "emtzlevelElevensingle", true,
         "سوال اینجاست که چجوری این همه دشمن کشتی؟"},
        {winterTwentyWaves, Winter, Twenty, each, 9, 10, Upload, WithVideo, true, "", "emtzlevelNinesingle"},
        {winterInfinityWaves, Winter, Fifty, each, 12, 14, Upload, WithVideo, true, "", "emtzlevelTwelvesingle", false,
         "دمتگرم خدایی چجوری اینقدر دشمن کشتی؟"},
        {springFiveWaves, Spring, Five, each, 1, 2, Flush, Hidden, false, "", "emtzlevelOnesingle"},
        {springTenWaves, Spring, Ten, each, 4, 5, Flush, Hidden, true, "", "emtzlevelFoursingle"},
        {springTwentyWaves, Spring, Twenty, each, 7, 8, FlushThenUpload, Hidden, true, "", "emtzlevelSevensingle"},
        {springFiftyWaves, Spring, Fifty, each, 10, 13, Upload, Hidden, true,
         "سوال اینجاست که چجوری این همه دشمن کشتی؟", "emtzlevelTensingle"},
    };
    // One director per world serves all rows of that world. They are declared outside the loop
    // because the loop only holds a pointer to the one it needs.
    const WMGraveOneFloorTenwave grave;
    const WMWinterOneFloorTenwaves winter;
    const WMSpringOneFloorTenwave spring;
    for (const EndRow& row : rows) {
        const LevelEnd& end = row.program().end;
        // The choice of director below needs the casts because the branches of a conditional must
        // share a type; once one branch is a WaveDirector pointer, the Spring one converts by
        // itself. Spring is also the last alternative, so a row with any further world would be
        // checked against the Spring director.
        SCOPED_TRACE(std::string(row.program().name));
        // The director runs the program for its level, whose points key the level end writes.
        const WaveDirector* director = row.world == Grave    ? static_cast<const WaveDirector*>(&grave)
                                       : row.world == Winter ? static_cast<const WaveDirector*>(&winter)
                                                             : &spring;
        // An identity check: the plan must point to the very object the row's function returns. A
        // copy with equal contents would fail, and so would a plan that names another length's
        // program.
        EXPECT_EQ(director->plan(row.length).program, &row.program());
        // Guards the pairing of level and key, since two catalogue entries with their keys
        // exchanged would otherwise store one level's points under the other's name.
        EXPECT_EQ(levels::oneFloorSingle(row.world, row.length).pointsKey, row.pointsKey);
        EXPECT_EQ(end.form, row.form);
        // For the Spring fifty-wave level 10 and 13 are expected: a stored 10 becomes 13, whereas
        // 9 or 11 stays as it is.
        EXPECT_EQ(end.markFrom, row.from);
        EXPECT_EQ(end.markTo, row.to);
        EXPECT_EQ(end.afterMark, row.after);
        EXPECT_EQ(end.offer, row.offer);
        EXPECT_EQ(end.finalMusic, row.finalMusic);
        EXPECT_EQ(end.bossMusicOff, row.bossMusicOff);
        // Both texts are compared in every row, also where they are expected to be empty. No row
        // fills both, so a remark placed in the wrong field fails twice: once as missing and once
        // as unexpected.
        EXPECT_EQ(end.endText, row.endText);
        EXPECT_EQ(end.persianEndText, row.persianEndText);
    }
}

}  // namespace
}  // namespace game::waves
