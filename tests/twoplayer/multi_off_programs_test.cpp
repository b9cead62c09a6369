// The two-player programs against the level design's own rows, in the forms its designers keep
// them: "| wave | label | counted tags | spawn list, as tag and point | music |" for the ten- and
// twenty-wave levels, "| wave | label | counted tags | group, as tag at point | bottle points |
// music |" for the fifty-wave level.
#include "tests/waves/program_rows.h"
#include "twoplayer/multi_off_programs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace twoplayertests {
namespace {

using game::waves::BossSource;
using game::waves::Music;
using game::waves::Wave;
using game::waves::WaveProgram;
using wavetests::cellsOf;
using wavetests::countedOf;
using wavetests::itemsOf;
using wavetests::spawnedOf;

// Keys are the design rows' point names with their backticks, because the callers look up the text
// uncut. Capitals differ between names (`spawnPosRightOne` but `SpawnPosRightTwo`) and the lookup
// is exact, so a key must be spelled as the rows spell it. "One" and "Two" are the bottle points
// and stand without backticks. Only the long form needs this table; short rows already carry R1 to
// B2.
const std::map<std::string, std::string> kFieldPoints = {
    {"`spawnPosRightOne`", "R1"}, {"`SpawnPosRightTwo`", "R2"}, {"`spawnPosLeftOne`", "L1"},
    {"`SpawnPosLeftTwo`", "L2"},  {"One", "B1"},                {"Two", "B2"},
};

// Turns the last cell of a row into the switch the wave should make. An empty cell means the wave
// makes no switch and the music of an earlier wave goes on, which differs from "theme", where the
// wave itself asks for the theme.
Music musicOf(const std::string& cell) {
    if (cell == "boss") return Music::Boss;
    if (cell == "theme") return Music::Theme;
    // A misspelled cell fails here and does not pass quietly as Keep. The check has to be an
    // EXPECT, since ASSERT macros return without a value and so need a void function.
    EXPECT_EQ(cell, "");
    return Music::Keep;
}

// "\"موج ۱\"" -> "موج ۱".
std::string unquoted(const std::string& cell) {
    // Without this check, a label whose quotes were forgotten in the row would lose its first and
    // last byte, and the mismatch reported later would be harder to trace. The cell is printed to
    // show which label is meant.
    EXPECT_TRUE(cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') << cell;
    // Each quote is a single byte, so taking one byte off both ends leaves the multi-byte Persian
    // letters between them whole. Spaces inside the label stay, as the label is compared exactly.
    return cell.substr(1, cell.size() - 2);
}

// "Thin R1" -> "Thin@R1" for the short form; "Thin at `spawnPosLeftOne`" -> "Thin@L1" for the long one.
std::vector<std::string> entriesOf(const std::string& cell, bool longForm) {
    // Keeps one entry per listed spawn, in row order and with duplicates: "Dog L1, Dog L1, Dog R1"
    // becomes Dog@L1, Dog@L1, Dog@R1. Both the count and the order matter to the later comparison.
    std::vector<std::string> entries;
    for (const std::string& entry : itemsOf(cell)) {
        if (!longForm) {
            // The tag ends at the first space and the rest is the point: in "Fat L2" the space is
            // at 3, which gives "Fat" and "L2". An entry with no space gives npos, and npos + 1
            // wraps to 0, so "Fat" would become "Fat@Fat" and fail the comparison.
            const auto space = entry.find(' ');
            entries.push_back(entry.substr(0, space) + "@" + entry.substr(space + 1));
            continue;
        }
        // The separator is four characters long, both spaces included. In "Thin at
        // `spawnPosLeftOne`" it is found at 4, so the point begins at 8, on its opening backtick,
        // just as the table's keys do.
        const auto at = entry.rfind(" at ");
        // The table is const, so at() does the lookup. It throws std::out_of_range for a point
        // name the table lacks, and the test then fails at that row instead of comparing against
        // an empty point.
        entries.push_back(entry.substr(0, at) + "@" + kFieldPoints.at(entry.substr(at + 4)));
    }
    return entries;
}

// Every wave's label, counted tags, spawns in order and music; no wave shows a number or any
// other text, and the boss comes from the pool.
void expectProgramMatches(const WaveProgram& program, const std::vector<std::string>& design) {
    // This must stop the function, because the loop indexes program.waves by the design's row
    // number; a shorter program would be read past its end. It also catches a program with extra
    // waves, which the loop would not reach.
    ASSERT_EQ(program.waves.size(), design.size()) << program.name;
    // The boss source belongs to the whole program and not to a wave, so it is checked once,
    // before the loop.
    EXPECT_EQ(program.bosses, BossSource::Pool);
    for (size_t i = 0; i < design.size(); ++i) {
        // Blank cells must survive the split, since the cell count tells the two forms apart: "| 1
        // | ... | Thin | Thin R1 | |" has to give five cells, the last one empty.
        const std::vector<std::string> cells = cellsOf(design[i]);
        // The long form has one cell more because its bottle points stand in a column of their
        // own. The form is worked out per row, so the three tests share this function without
        // saying which form they pass.
        const bool longForm = cells.size() == 6;
        const Wave& wave = program.waves[i];
        // Names the program and wave in each failure below. It runs before the cell count is
        // checked, hence at(0), which throws on a row without cells where [0] would be undefined.
        SCOPED_TRACE(std::string(program.name) + ", wave " + cells.at(0));
        // Guards the indexes used below, up to cells[4]. It is placed after the trace so that a
        // row with a stray or forgotten bar is reported with its wave.
        ASSERT_TRUE(cells.size() == 5 || longForm);
        // The row's own number must be its position counted from 1, so a row left out, doubled or
        // moved shows up here and not just as a string of odd mismatches. The first cell uses
        // ASCII digits, which std::stoi can read; the labels use Persian ones.
        EXPECT_EQ(std::stoi(cells[0]), static_cast<int>(i) + 1);
        // The whole label is compared, so word order counts: "۱۱ موج" with the number in front is
        // not the same as "موج ۱۱".
        EXPECT_EQ(wave.label, unquoted(cells[1]));
        // Counted tags are a column of their own and are not derived from the spawns. A tag is
        // listed once however many of its kind appear, bottles are not listed, and wave 14 of the
        // fifty counts MuzziGreen though its group has none.
        EXPECT_EQ(countedOf(wave), itemsOf(cells[2]));
        // In the short form this is already the full list, bottles included, in the order written.
        // A bottle may even come first, as in wave 8 of the twenty: lifebottle@B1, BossA@L2,
        // lifebottle@B2.
        std::vector<std::string> spawned = entriesOf(cells[3], longForm);
        // Long rows expect their bottles after the whole group. Wave 8 of the fifty has BossA at
        // L2 and "One, Two", which gives BossA@L2, lifebottle@B1, lifebottle@B2. A blank bottle
        // cell must yield no items, as an empty name is not in the table.
        if (longForm)
            for (const std::string& bottle : itemsOf(cells[4]))
                spawned.push_back("lifebottle@" + kFieldPoints.at(bottle));
        // Vectors compare element by element, so the right enemies in another order fail too.
        EXPECT_EQ(spawnedOf(wave), spawned);
        // Music is the last cell in both forms, index 4 in the short one and 5 in the long one, so
        // back() serves both.
        EXPECT_EQ(wave.music, musicOf(cells.back()));
        // The remaining checks have no column in the rows; they hold alike for each wave of the
        // three programs.
        EXPECT_TRUE(wave.fixedText.empty());
        EXPECT_TRUE(wave.persianText.empty());
        EXPECT_TRUE(wave.setsSpawnRepeat);
    }
}

// Short-form rows. Only wave 10 switches the music; the blank cells before it expect Keep.
TEST(TwoPlayerPrograms, TenWaves) {
    expectProgramMatches(game::twoplayer::multiOffTenWaves(), {
        "| 1 | \"موج ۱\" | Thin | Thin R1 | |",
        "| 2 | \"موج ۲\" | Fat | Fat R1 | |",
        "| 3 | \"موج ۳\" | Dog | Dog R1, lifebottle B1 | |",
        "| 4 | \"موج ۴\" | Fat, Thin | Fat L1, Thin R1 | |",
        "| 5 | \"موج ۵\" | Thin, Dog | Thin R1, Dog L2 | |",
        "| 6 | \"موج ۶\" | MuzziYellow | MuzziYellow R2 | |",
        "| 7 | \"موج ۷\" | MuzziHell | MuzziHell L1 | |",
        "| 8 | \"موج ۸\" | Dog, MuzziYellow | Dog R1, MuzziYellow R2 | |",
        "| 9 | \"موج ۹\" | Fat, Dog, Thin | Fat L2, Dog L1, Thin L2, lifebottle B1 | |",
        "| 10 | \"موج ۱۰\" | BossA | BossA R1, lifebottle B1, lifebottle B2 | boss |",
    });
}

// Short-form rows. Boss music comes on in waves 8, 15 and 20, and waves 9 and 16 bring the theme
// back; the blank waves between, such as 10 to 14, keep what is playing.
TEST(TwoPlayerPrograms, TwentyWaves) {
    // Some rows, such as waves 14 and 19, are written as two adjacent literals that the compiler
    // joins, so only the comma after a closing quote ends a row. A comma lost between two rows
    // would merge them, and the size check would fail.
    expectProgramMatches(game::twoplayer::multiOffTwentyWaves(), {
        "| 1 | \"موج ۱\" | Thin | Thin R1 | |",
        "| 2 | \"موج ۲\" | Fat | Fat R1, Fat L1 | |",
        "| 3 | \"موج ۳\" | MuzziYellow | MuzziYellow R1, MuzziYellow R2 | |",
        "| 4 | \"موج ۴\" | Dog | Dog L1, Dog L1, Dog R1, lifebottle B1 | |",
        "| 5 | \"موج ۵\" | Thin, Fat, MuzziGreen | Thin L1, MuzziGreen R1, Fat L2 | |",
        "| 6 | \"موج ۶\" | MuzziYellow, Thin | MuzziYellow L1, MuzziYellow R1, Thin L2, lifebottle B1 | |",
        "| 7 | \"موج ۷\" | Dog, MuzziYellow, Thin | Thin R1, Thin L2, MuzziYellow R2, Dog L1 | |",
        "| 8 | \"موج ۸\" | BossA | lifebottle B1, BossA L2, lifebottle B2 | boss |",
        "| 9 | \"موج ۹\" | Fat, Dog, Thin | Fat L2, Dog L1, Thin L1 | theme |",
        "| 10 | \"موج ۱۰\" | Fat, Dog, Thin, MuzziHell | Fat R1, Dog L2, Thin L1, MuzziHell R2, lifebottle B2 | |",
        "| 11 | \"۱۱ موج\" | Fat, Thin, Dog | Fat L2, Fat L1, Thin L1, Thin R1, Dog L2 | |",
        "| 12 | \"موج ۱۲\" | Fat, Dog, Thin | Fat L2, Fat L1, Dog L1, Dog R1, Thin L1 | |",
        "| 13 | \"موج ۱۳\" | Dog, MuzziYellow, Fat | Dog L2, Fat L2, MuzziYellow L1, MuzziYellow L2 | |",
        "| 14 | \"موج ۱۴\" | Fat, Dog, Thin, MuzziYellow | Fat L2, Dog R1, Thin L1, MuzziYellow L2, "
        "MuzziYellow L2, lifebottle B1 | |",
        "| 15 | \"موج ۱۵\" | BossA, Thin | BossA L2, Thin L1, lifebottle B1, lifebottle B2 | boss |",
        "| 16 | \"موج ۱۶\" | Dog, MuzziHell | Dog L1, MuzziHell L1, MuzziHell R1 | theme |",
        "| 17 | \"موج ۱۷\" | Dog, Fat, MuzziHell | Fat L2, Dog L2, Dog R1, Dog R2, MuzziHell R2, lifebottle B2 | |",
        "| 18 | \"موج ۱۸\" | Thin, Dog | Thin L1, Thin L2, Thin R1, Dog R2, Dog L1, Dog R2 | |",
        "| 19 | \"موج ۱۹\" | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat L2, Dog R1, Thin L1, "
        "MuzziHell L1, MuzziYellow L2, MuzziGreen L2, lifebottle B1, lifebottle B2 | |",
        "| 20 | \"موج ۲۰\" | BossA | BossA L2, lifebottle B1, lifebottle B2 | boss |",
    });
}

// Long-form rows. The boss music switched on in wave 41 has no "theme" after it, so it lasts to
// the end through the blank cells, and waves 46 and 50 ask for it again. After waves 8, 15, 20 and
// 32 the next wave restores the theme.
TEST(TwoPlayerPrograms, FiftyWaves) {
    // Labels here do not all follow one pattern: waves 1 and 37 carry a sentence, and waves 11, 28
    // and 49 put the number first. A label must not contain a bar, which would read as a cell
    // border. Repeated entries, like the three Fat at one point in wave 25, are separate spawns.
    expectProgramMatches(game::twoplayer::multiOffFiftyWaves(), {
        "| 1 | \"نکته: در حال حاضر امکان ثبت رکورد در این ورژن وجود ندارد\" | MuzziHell | "
        "MuzziHell at `SpawnPosLeftTwo` |  |  |",
        "| 2 | \"موج ۲\" | Fat | Fat at `spawnPosRightOne` |  |  |",
        "| 3 | \"موج ۳\" | MuzziYellow | MuzziYellow at `spawnPosRightOne`, "
        "MuzziYellow at `SpawnPosRightTwo` |  |  |",
        "| 4 | \"موج ۴\" | Dog, Thin | Dog at `spawnPosLeftOne`, Dog at `spawnPosRightOne`, "
        "Thin at `spawnPosRightOne` | One |  |",
        "| 5 | \"موج ۵\" | Dog, MuzziGreen | Dog at `spawnPosLeftOne`, MuzziGreen at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne` |  |  |",
        "| 6 | \"موج ۶\" | MuzziYellow, MuzziGreen, Thin | MuzziYellow at `spawnPosLeftOne`, "
        "MuzziGreen at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo` | One |  |",
        "| 7 | \"موج ۷\" | Dog, Thin | Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Thin at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne` |  |  |",
        "| 8 | \"موج ۸\" | BossA | BossA at `SpawnPosLeftTwo` | One, Two | boss |",
        "| 9 | \"موج ۹\" | Fat, Dog, Thin | Fat at `spawnPosRightOne`, Dog at `spawnPosLeftOne`, "
        "Thin at `spawnPosLeftOne`, Dog at `SpawnPosLeftTwo` |  | theme |",
        "| 10 | \"موج ۱۰\" | Fat, Dog, MuzziHell | Fat at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Fat at `spawnPosLeftOne`, MuzziHell at `SpawnPosRightTwo` | Two |  |",
        "| 11 | \"۱۱ موج\" | Fat, Thin, Dog | Fat at `SpawnPosRightTwo`, Fat at `SpawnPosRightTwo`, "
        "Thin at `spawnPosRightOne`, Thin at `spawnPosRightOne`, Dog at `spawnPosRightOne` |  |  |",
        "| 12 | \"موج ۱۲\" | Fat, Dog, Thin | Fat at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne`, "
        "Dog at `spawnPosLeftOne`, Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne` |  |  |",
        "| 13 | \"موج ۱۳\" | Dog, MuzziYellow | Dog at `SpawnPosLeftTwo`, Dog at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne`, MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `SpawnPosLeftTwo` |  |  |",
        "| 14 | \"موج ۱۴\" | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosRightOne`, "
        "MuzziYellow at `SpawnPosLeftTwo` | One |  |",
        "| 15 | \"موج ۱۵\" | BossA, Fat | BossA at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne` | One, Two | boss |",
        "| 16 | \"موج ۱۶\" | Dog, MuzziHell | Dog at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziHell at `spawnPosRightOne` |  | theme |",
        "| 17 | \"موج ۱۷\" | Dog, Fat, MuzziHell | Fat at `SpawnPosLeftTwo`, Dog at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, MuzziHell at `SpawnPosRightTwo` | Two |  |",
        "| 18 | \"موج ۱۸\" | Thin, Dog, Fat | Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, "
        "Thin at `spawnPosRightOne`, Dog at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Fat at `SpawnPosRightTwo` |  |  |",
        "| 19 | \"موج ۱۹\" | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziYellow at `SpawnPosLeftTwo`, MuzziGreen at `SpawnPosLeftTwo` | One, Two |  |",
        "| 20 | \"موج ۲۰\" | BossA | BossA at `SpawnPosLeftTwo` | One, Two | boss |",
        "| 21 | \"موج ۲۱\" | Thin | Thin at `spawnPosRightOne`, Thin at `SpawnPosRightTwo`, "
        "Thin at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo` | Two | theme |",
        "| 22 | \"موج ۲۲\" | Dog, MuzziGreen | Dog at `spawnPosLeftOne`, MuzziGreen at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne` |  |  |",
        "| 23 | \"موج ۲۳\" | MuzziYellow, MuzziGreen, Thin | MuzziYellow at `spawnPosLeftOne`, "
        "MuzziGreen at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo` | One |  |",
        "| 24 | \"موج ۲۴\" | Dog, Thin | Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Thin at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne` |  |  |",
        "| 25 | \"موج ۲۵\" | Fat | Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, "
        "Fat at `SpawnPosLeftTwo` | Two |  |",
        "| 26 | \"موج ۲۶\" | Fat, Dog, Thin | Fat at `spawnPosRightOne`, Dog at `spawnPosLeftOne`, "
        "Thin at `spawnPosLeftOne`, Dog at `SpawnPosLeftTwo` |  |  |",
        "| 27 | \"موج ۲۷\" | Fat, Dog, MuzziHell | Fat at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Fat at `spawnPosLeftOne`, MuzziHell at `SpawnPosRightTwo` | Two |  |",
        "| 28 | \"۲۸ موج\" | Fat, Thin, Dog | Fat at `SpawnPosRightTwo`, Fat at `SpawnPosRightTwo`, "
        "Thin at `spawnPosRightOne`, Thin at `spawnPosRightOne`, Dog at `spawnPosRightOne` |  |  |",
        "| 29 | \"موج ۲۹\" | Fat, Dog, Thin | Fat at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne`, "
        "Dog at `spawnPosLeftOne`, Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne` |  |  |",
        "| 30 | \"موج ۳۰\" | Dog, MuzziYellow | Dog at `SpawnPosLeftTwo`, Dog at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne`, MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `SpawnPosLeftTwo` |  |  |",
        "| 31 | \"موج ۳۱\" | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosRightOne`, "
        "MuzziYellow at `SpawnPosLeftTwo` | One |  |",
        "| 32 | \"موج ۳۲\" | BossA, Dog | BossA at `spawnPosRightOne`, Dog at `spawnPosLeftOne`, "
        "Dog at `spawnPosRightOne` | One, Two | boss |",
        "| 33 | \"موج ۳۳\" | Dog, MuzziHell | Dog at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziHell at `spawnPosRightOne` |  | theme |",
        "| 34 | \"موج ۳۴\" | Dog, Fat, MuzziHell | Fat at `SpawnPosLeftTwo`, Dog at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, MuzziHell at `SpawnPosRightTwo` |  |  |",
        "| 35 | \"موج ۳۵\" | Thin, Dog, Fat | Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, "
        "Thin at `spawnPosRightOne`, Dog at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Fat at `SpawnPosRightTwo` |  |  |",
        "| 36 | \"موج ۳۶\" | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziYellow at `SpawnPosLeftTwo`, MuzziGreen at `SpawnPosLeftTwo`, "
        "MuzziGreen at `SpawnPosRightTwo` |  |  |",
        "| 37 | \"عدد موج رو بیخیال چجوری به این موج رسیدی ؟\" | Dog, MuzziHell | Dog at `spawnPosLeftOne`, "
        "MuzziHell at `spawnPosLeftOne`, MuzziHell at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo` |  |  |",
        "| 38 | \"موج ۳۸\" | Dog, Fat, MuzziHell | Fat at `SpawnPosLeftTwo`, Dog at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, MuzziHell at `SpawnPosRightTwo`, "
        "MuzziHell at `SpawnPosRightTwo` |  |  |",
        "| 39 | \"موج ۳۹\" | Thin, Dog, Fat | Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, "
        "Thin at `spawnPosRightOne`, Dog at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Fat at `SpawnPosRightTwo` |  |  |",
        "| 40 | \"موج ۴۰\" | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziYellow at `SpawnPosLeftTwo`, MuzziGreen at `SpawnPosLeftTwo`, "
        "MuzziGreen at `SpawnPosLeftTwo` |  |  |",
        "| 41 | \"موج ۴۱\" | BossA, MuzziHell | BossA at `SpawnPosLeftTwo`, "
        "MuzziHell at `spawnPosLeftOne` | One | boss |",
        "| 42 | \"موج ۴۲\" | Thin, Fat | Thin at `spawnPosRightOne`, Thin at `SpawnPosRightTwo`, "
        "Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, "
        "Fat at `SpawnPosLeftTwo` | Two |  |",
        "| 43 | \"موج ۴۳\" | Dog, MuzziGreen | Dog at `spawnPosLeftOne`, MuzziGreen at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne` |  |  |",
        "| 44 | \"موج ۴۴\" | MuzziYellow, MuzziGreen, Thin | MuzziYellow at `spawnPosLeftOne`, "
        "MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `spawnPosLeftOne`, MuzziGreen at `spawnPosLeftOne`, "
        "MuzziGreen at `spawnPosLeftOne`, MuzziGreen at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo`, "
        "Thin at `SpawnPosLeftTwo`, MuzziGreen at `spawnPosLeftOne` |  |  |",
        "| 45 | \"موج ۴۵\" | Dog, Thin | Thin at `SpawnPosRightTwo`, Thin at `spawnPosRightOne`, "
        "Thin at `SpawnPosLeftTwo`, Thin at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo` |  |  |",
        "| 46 | \"موج ۴۶\" | Fat | Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, "
        "Fat at `SpawnPosLeftTwo` |  | boss |",
        "| 47 | \"موج ۴۷\" | MuzziHell, MuzziYellow, Thin | MuzziHell at `spawnPosRightOne`, "
        "MuzziHell at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, MuzziYellow at `SpawnPosLeftTwo`, "
        "MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo`, "
        "Thin at `SpawnPosLeftTwo`, Thin at `SpawnPosLeftTwo` |  |  |",
        "| 48 | \"موج ۴۸\" | Fat, Dog, MuzziHell | Fat at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Fat at `spawnPosLeftOne`, MuzziHell at `SpawnPosRightTwo`, MuzziHell at `SpawnPosLeftTwo` | Two |  |",
        "| 49 | \"۴۹ موج\" | Fat, Thin, Dog | Dog at `SpawnPosRightTwo`, Fat at `SpawnPosRightTwo`, "
        "Fat at `SpawnPosRightTwo`, Thin at `SpawnPosRightTwo`, Thin at `spawnPosRightOne`, "
        "Dog at `spawnPosRightOne`, Fat at `SpawnPosRightTwo` |  |  |",
        "| 50 | \"موج ۵۰\" | Fat, Dog, Thin, BossA | Fat at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne`, "
        "Dog at `SpawnPosRightTwo`, Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, "
        "BossA at `SpawnPosRightTwo` | One | boss |",
    });
}

}  // namespace
}  // namespace twoplayertests
