// The Spring programs against the level design's own rows, in the form its designers keep them:
// "| step | counted tags | group, as tag at spawn point | bottle points | music |".
#include "tests/waves/program_rows.h"
#include "waves/programs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wavetests {
namespace {

using game::waves::Music;
using game::waves::Wave;
using game::waves::WaveProgram;

// Both point columns are looked up here: the group column spells its spawn points with the
// backticks, the bottle column writes a bare One or Two. Keys must match to the letter, and the
// design writes the first letter of the One spots small and of the Two spots large, so
// `spawnPosRightOne` is R1 while `SpawnPosRightTwo` is R2. Readers use at(), which throws on a
// spelling that is not listed, so a mistyped point stops the test instead of being compared as an
// empty name.
const std::map<std::string, std::string> kPoints = {
    {"`spawnPosRightOne`", "R1"}, {"`SpawnPosRightTwo`", "R2"}, {"`spawnPosLeftOne`", "L1"},
    {"`SpawnPosLeftTwo`", "L2"},  {"One", "B1"},                {"Two", "B2"},
};

// "Thin at `spawnPosLeftOne`" -> "Thin@L1"; "boss A at `SpawnPosLeftTwo`" -> "BossA@L2".
std::string groupEntry(const std::string& entry) {
    // The last " at " separates tag from point, and every entry must have one. In "Thin at
    // `spawnPosLeftOne`" it is found at 4, so the tag is the first 4 characters and the point
    // starts at 4 + 4 = 8, past the four characters of the separator.
    const auto at = entry.rfind(" at ");
    const std::string what = entry.substr(0, at);
    // The boss is the one tag the design spells differently from the program. Other tags pass
    // through unchanged, so a row has to write them exactly as the program does, capitals
    // included.
    return (what == "boss A" ? "BossA" : what) + "@" + kPoints.at(entry.substr(at + 4));
}

// Turns the last cell of a row into the music change the step is expected to make. An empty cell
// means the step leaves the music as it is, which is a value to be checked like the other two and
// not a missing one.
Music musicOf(const std::string& cell) {
    if (cell == "boss") return Music::Boss;
    if (cell == "theme") return Music::Theme;
    // An unknown word is reported here, and the function still returns Keep so that the remaining
    // steps are compared. A fatal ASSERT could not stand in this place, since those need a
    // function that returns void.
    EXPECT_EQ(cell, "");
    return Music::Keep;
}

// Every step's tags, group with its bottles after it, and music; the wave text prefix and the
// two steps of the fifty-wave level that show texts of their own.
void expectProgramMatches(const WaveProgram& program, const std::vector<std::string>& design) {
    // The loop below indexes the program's steps by the design's row count, so unequal lengths
    // have to stop here. The assertion leaves this function only; a test that called it would
    // carry on with its next statement.
    ASSERT_EQ(program.waves.size(), design.size()) << program.name;
    for (size_t i = 0; i < design.size(); ++i) {
        // The cells are, by index: 0 the step number, 1 the counted tags, 2 the group, 3 the
        // bottle points, 4 the music.
        const std::vector<std::string> cells = cellsOf(design[i]);
        const Wave& wave = program.waves[i];
        // Placed before the checks so that each failure below names the program and the step. It
        // reads the step number with at() because the cell count has not been checked yet.
        SCOPED_TRACE(std::string(program.name) + ", step " + cells.at(0));
        // The cells are read with plain indexes from here on, so a row with another number of bars
        // ends the comparison at that row, and the rows after it are not looked at.
        ASSERT_EQ(cells.size(), 5u);
        // Rows are numbered from 1 and the index from 0, so the row at index 6 has to say 7. This
        // catches a row that was left out or moved while the total stayed right.
        EXPECT_EQ(std::stoi(cells[0]), static_cast<int>(i) + 1);
        // The lists are compared in order, and they are kept apart from the group on purpose of
        // the rows: step 5 of the twenty-wave level counts Thin, Fat and MuzziGreen but brings out
        // no Fat, and step 4 of the five-wave level counts Thin once for two of them. Do not
        // derive one column from the other.
        EXPECT_EQ(countedOf(wave), itemsOf(cells[1]));
        // One list is built from two columns, the group first and the bottles behind it. Step 3 of
        // the five-wave level gives "Dog@R1", "lifebottle@B1". The row format therefore cannot
        // express a bottle that comes out ahead of an enemy.
        std::vector<std::string> spawned;
        for (const std::string& entry : itemsOf(cells[2])) spawned.push_back(groupEntry(entry));
        for (const std::string& bottle : itemsOf(cells[3])) spawned.push_back("lifebottle@" + kPoints.at(bottle));
        // Order counts here too, also among the bottles: step 8 of the twenty-wave level is
        // written "Two, One" and expects B2 before B1, while step 19 is written "One, Two" and
        // expects the reverse.
        EXPECT_EQ(spawnedOf(wave), spawned);
        // An empty cell is a demand as well: the step must hold Keep, so music set on a step whose
        // row does not mention it fails.
        EXPECT_EQ(wave.music, musicOf(cells[4]));
        // Compared byte for byte, with a space on both sides of the word. The one in front is easy
        // to lose when the text is edited.
        EXPECT_EQ(wave.persianPrefix, " موج ");
        // The rows have no column for this flag because every step of the four Spring programs is
        // expected to set it.
        EXPECT_TRUE(wave.setsSpawnRepeat);
        // The fifty-wave program is recognised by its length, which none of the other three tables
        // has. In those, both texts below must be empty on every step.
        const bool fifty = program.waves.size() == 50;
        // Step 21 is index 20. The condition groups as (fifty && i + 1 == 21) before the choice is
        // made, so every other step, in any of the programs, is held to an empty text.
        EXPECT_EQ(wave.fixedText, fifty && i + 1 == 21 ? "موج ۲۱" : "");
        // Step 37, index 36, carries a whole sentence in place of prefix and number. Neither this
        // text nor the one of step 21 is in the rows, so adding or removing a step before them
        // means changing the numbers here.
        EXPECT_EQ(wave.persianText, fifty && i + 1 == 37 ? "عدد موج رو بیخیال چجوری به این موج رسیدی ؟" : "");
    }
}

// The shortest table: one bottle, on step 3, and no music cell filled, so all five steps must
// leave the music alone.
TEST(SpringPrograms, FiveWaves) {
    expectProgramMatches(game::waves::springFiveWaves(), {
        "| 1 | Thin | Thin at `spawnPosRightOne` | | |",
        "| 2 | Fat | Fat at `spawnPosRightOne` | | |",
        "| 3 | Dog | Dog at `spawnPosRightOne` | One | |",
        "| 4 | Thin | Thin at `spawnPosLeftOne`, Thin at `spawnPosRightOne` | | |",
        "| 5 | MuzziYellow | MuzziYellow at `SpawnPosRightTwo` | | |",
    });
}

// The first four steps are the same as in the five-wave table, but they are written out again, so
// a change to one table does not carry over to the other. Music changes on step 10 alone, and no
// theme follows because the level ends there.
TEST(SpringPrograms, TenWaves) {
    expectProgramMatches(game::waves::springTenWaves(), {
        "| 1 | Thin | Thin at `spawnPosRightOne` | | |",
        "| 2 | Fat | Fat at `spawnPosRightOne` | | |",
        "| 3 | Dog | Dog at `spawnPosRightOne` | One | |",
        "| 4 | Thin | Thin at `spawnPosLeftOne`, Thin at `spawnPosRightOne` | | |",
        "| 5 | Thin, Dog | Thin at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo` | One | |",
        "| 6 | MuzziYellow | MuzziYellow at `SpawnPosRightTwo` | | |",
        "| 7 | MuzziHell | MuzziHell at `spawnPosLeftOne` | | |",
        "| 8 | MuzziGreen | MuzziGreen at `SpawnPosRightTwo` | | |",
        "| 9 | Fat, Thin | Fat at `SpawnPosLeftTwo`, Thin at `SpawnPosLeftTwo` | One | |",
        "| 10 | BossA | boss A at `SpawnPosLeftTwo` | One, Two | boss |",
    });
}

// A row too long for one line is written as neighbouring string literals, which join into one
// string; the comma is what ends a row. Dropping a comma between two rows would merge them,
// leaving 19 rows against 20 steps, and the length check would fail. The boss steps 8 and 15 are
// each followed by a step that brings the theme back; step 20 is the last.
TEST(SpringPrograms, TwentyWaves) {
    expectProgramMatches(game::waves::springTwentyWaves(), {
        "| 1 | Thin | Thin at `SpawnPosLeftTwo`, Thin at `spawnPosLeftOne` | | |",
        "| 2 | Fat | Fat at `spawnPosRightOne`, Fat at `spawnPosLeftOne` | | |",
        "| 3 | MuzziYellow | MuzziYellow at `spawnPosRightOne`, MuzziYellow at `SpawnPosRightTwo` | | |",
        "| 4 | Dog | Dog at `spawnPosLeftOne`, Dog at `spawnPosLeftOne`, Dog at `spawnPosRightOne` | One | |",
        "| 5 | Thin, Fat, MuzziGreen | Thin at `spawnPosLeftOne`, MuzziGreen at `spawnPosRightOne` | | |",
        "| 6 | MuzziYellow, Thin | MuzziYellow at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo` | One | |",
        "| 7 | Dog, MuzziYellow, Thin | Thin at `SpawnPosLeftTwo`, MuzziYellow at `SpawnPosRightTwo`, "
        "Dog at `spawnPosLeftOne` | | |",
        "| 8 | BossA | boss A at `SpawnPosLeftTwo` | Two, One | boss |",
        "| 9 | Fat, Dog, Thin | Fat at `SpawnPosLeftTwo`, Dog at `spawnPosLeftOne`, "
        "Thin at `spawnPosLeftOne` | | theme |",
        "| 10 | Fat, Thin, MuzziHell | Fat at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, "
        "MuzziHell at `SpawnPosRightTwo` | Two | |",
        "| 11 | Fat, Thin, Dog | Fat at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne`, "
        "Thin at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo` | | |",
        "| 12 | Fat, Dog, Thin | Fat at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne` | | |",
        "| 13 | Dog, MuzziYellow, Fat | Dog at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, "
        "MuzziYellow at `spawnPosLeftOne` | | |",
        "| 14 | Fat, Dog, Thin, MuzziYellow | Fat at `SpawnPosLeftTwo`, Dog at `spawnPosRightOne`, "
        "Thin at `spawnPosLeftOne`, MuzziYellow at `SpawnPosLeftTwo` | One | |",
        "| 15 | BossA, Thin | boss A at `SpawnPosLeftTwo`, Thin at `SpawnPosLeftTwo` | Two, One | boss |",
        "| 16 | Dog, MuzziHell | Dog at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziHell at `spawnPosRightOne` | | theme |",
        "| 17 | Dog, Fat, MuzziHell | Fat at `SpawnPosLeftTwo`, Dog at `spawnPosRightOne`, "
        "Dog at `SpawnPosRightTwo`, MuzziHell at `SpawnPosRightTwo` | Two | |",
        "| 18 | Thin, Dog | Thin at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo`, Dog at `SpawnPosRightTwo`, "
        "Dog at `spawnPosLeftOne`, Dog at `SpawnPosRightTwo` | | |",
        "| 19 | Fat, Dog, Thin, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Thin at `spawnPosLeftOne`, MuzziYellow at `SpawnPosRightTwo`, MuzziGreen at `spawnPosRightOne`, "
        "Dog at `spawnPosRightOne` | One, Two | |",
        "| 20 | BossA | boss A at `SpawnPosLeftTwo` | Two, One | boss |",
    });
}

// Boss music starts on steps 8, 15, 20, 32, 41 and 50, and each of these but the last is followed
// directly by a theme step, so a boss step that moves has to take its neighbour along. Some steps
// count a tag that their group does not contain: MuzziGreen on 14 and 31, Dog on 50. Those rows
// are expected to stay that way; filling in the group to match the counted tags would make the
// test fail.
TEST(SpringPrograms, FiftyWaves) {
    expectProgramMatches(game::waves::springFiftyWaves(), {
        "| 1 | MuzziHell | MuzziHell at `SpawnPosLeftTwo` | | |",
        "| 2 | Fat | Fat at `spawnPosRightOne` | | |",
        "| 3 | MuzziYellow | MuzziYellow at `spawnPosRightOne`, MuzziYellow at `SpawnPosRightTwo` | | |",
        "| 4 | Dog, Thin | Dog at `spawnPosLeftOne`, Dog at `spawnPosRightOne`, "
        "Thin at `spawnPosRightOne` | One | |",
        "| 5 | Dog, MuzziGreen | Dog at `spawnPosLeftOne`, MuzziGreen at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne` | | |",
        "| 6 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at `spawnPosLeftOne`, "
        "MuzziGreen at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo` | One | |",
        "| 7 | Dog, Thin | Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, Thin at `SpawnPosRightTwo`, "
        "Dog at `spawnPosLeftOne` | | |",
        "| 8 | Thin, BossA | Thin at `SpawnPosRightTwo`, boss A at `SpawnPosLeftTwo` | | boss |",
        "| 9 | Fat, Dog, Thin | Fat at `spawnPosRightOne`, Dog at `spawnPosLeftOne`, "
        "Thin at `spawnPosLeftOne`, Dog at `SpawnPosLeftTwo` | | theme |",
        "| 10 | Fat, Dog, MuzziHell | Fat at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Fat at `spawnPosLeftOne`, MuzziHell at `SpawnPosRightTwo` | Two | |",
        "| 11 | Fat, Thin, Dog | Fat at `SpawnPosRightTwo`, Fat at `SpawnPosRightTwo`, "
        "Thin at `spawnPosRightOne`, Thin at `spawnPosRightOne`, Dog at `spawnPosRightOne` | | |",
        "| 12 | Fat, Dog, Thin | Fat at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne`, "
        "Dog at `spawnPosLeftOne`, Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne` | | |",
        "| 13 | Dog, MuzziYellow | Dog at `SpawnPosLeftTwo`, Dog at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne`, MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `SpawnPosLeftTwo` | | |",
        "| 14 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosRightOne`, "
        "MuzziYellow at `SpawnPosLeftTwo` | One | |",
        "| 15 | BossA, Fat | Fat at `spawnPosLeftOne`, boss A at `SpawnPosLeftTwo` | One, Two | boss |",
        "| 16 | Dog, MuzziHell | Dog at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziHell at `spawnPosRightOne` | | theme |",
        "| 17 | Dog, Fat, MuzziHell | Fat at `SpawnPosLeftTwo`, Dog at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, MuzziHell at `SpawnPosRightTwo` | Two | |",
        "| 18 | Thin, Dog, Fat | Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, "
        "Thin at `spawnPosRightOne`, Dog at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Fat at `SpawnPosRightTwo` | | |",
        "| 19 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziYellow at `SpawnPosLeftTwo`, MuzziGreen at `SpawnPosLeftTwo` | One, Two | |",
        "| 20 | BossA | boss A at `spawnPosRightOne` | One, Two | boss |",
        "| 21 | Thin | Thin at `spawnPosRightOne`, Thin at `SpawnPosRightTwo`, Thin at `spawnPosLeftOne`, "
        "Thin at `SpawnPosLeftTwo` | Two | theme |",
        "| 22 | Dog, MuzziGreen | Dog at `spawnPosLeftOne`, MuzziGreen at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne` | | |",
        "| 23 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at `spawnPosLeftOne`, "
        "MuzziGreen at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo` | One | |",
        "| 24 | Dog, Thin | Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, Thin at `SpawnPosRightTwo`, "
        "Dog at `spawnPosLeftOne` | | |",
        "| 25 | Fat | Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo` | Two | |",
        "| 26 | Fat, Dog, Thin | Fat at `spawnPosRightOne`, Dog at `spawnPosLeftOne`, "
        "Thin at `spawnPosLeftOne`, Dog at `SpawnPosLeftTwo` | | |",
        "| 27 | Fat, Dog, MuzziHell | Fat at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Fat at `spawnPosLeftOne`, MuzziHell at `SpawnPosRightTwo` | Two | |",
        "| 28 | Fat, Thin, Dog | Fat at `SpawnPosRightTwo`, Fat at `SpawnPosRightTwo`, "
        "Thin at `spawnPosRightOne`, Thin at `spawnPosRightOne`, Dog at `spawnPosRightOne` | | |",
        "| 29 | Fat, Dog, Thin | Fat at `SpawnPosLeftTwo`, Fat at `spawnPosLeftOne`, "
        "Dog at `spawnPosLeftOne`, Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne` | | |",
        "| 30 | Dog, MuzziYellow | Dog at `SpawnPosLeftTwo`, Dog at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne`, MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `SpawnPosLeftTwo` | | |",
        "| 31 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosRightOne`, "
        "MuzziYellow at `SpawnPosLeftTwo` | One | |",
        "| 32 | BossA, Dog | boss A at `SpawnPosLeftTwo`, Dog at `spawnPosLeftOne` | One, Two | boss |",
        "| 33 | Dog, MuzziHell | Dog at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziHell at `spawnPosRightOne` | | theme |",
        "| 34 | Dog, Fat, MuzziHell | Fat at `SpawnPosLeftTwo`, Dog at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, MuzziHell at `SpawnPosRightTwo` | | |",
        "| 35 | Thin, Dog, Fat | Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, "
        "Thin at `spawnPosRightOne`, Dog at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Fat at `SpawnPosRightTwo` | | |",
        "| 36 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziYellow at `SpawnPosLeftTwo`, MuzziGreen at `SpawnPosLeftTwo`, "
        "MuzziGreen at `SpawnPosRightTwo` | | |",
        "| 37 | Dog, MuzziHell | Dog at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziHell at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo` | | |",
        "| 38 | Dog, Fat, MuzziHell | Fat at `SpawnPosLeftTwo`, Dog at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, MuzziHell at `SpawnPosRightTwo`, "
        "MuzziHell at `SpawnPosRightTwo` | | |",
        "| 39 | Thin, Dog, Fat | Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, "
        "Thin at `spawnPosRightOne`, Dog at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Fat at `SpawnPosRightTwo` | | |",
        "| 40 | Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen | Fat at `SpawnPosLeftTwo`, "
        "Dog at `spawnPosRightOne`, Thin at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, "
        "MuzziYellow at `SpawnPosLeftTwo`, MuzziGreen at `SpawnPosLeftTwo`, "
        "MuzziGreen at `SpawnPosLeftTwo` | | |",
        "| 41 | BossA, MuzziHell | boss A at `SpawnPosLeftTwo`, MuzziHell at `spawnPosLeftOne` | One | boss |",
        "| 42 | Thin, Fat | Thin at `spawnPosRightOne`, Thin at `SpawnPosRightTwo`, "
        "Thin at `spawnPosLeftOne`, Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, "
        "Fat at `SpawnPosLeftTwo` | Two | theme |",
        "| 43 | Dog, MuzziGreen | Dog at `spawnPosLeftOne`, MuzziGreen at `spawnPosRightOne`, "
        "Dog at `spawnPosLeftOne` | | |",
        "| 44 | MuzziYellow, MuzziGreen, Thin | MuzziYellow at `SpawnPosLeftTwo`, "
        "MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `spawnPosRightOne`, "
        "MuzziGreen at `spawnPosLeftOne`, MuzziGreen at `SpawnPosRightTwo`, Thin at `SpawnPosLeftTwo`, "
        "Thin at `SpawnPosRightTwo` | | |",
        "| 45 | Dog, Thin | Thin at `SpawnPosRightTwo`, Thin at `spawnPosRightOne`, "
        "Thin at `SpawnPosLeftTwo`, Thin at `SpawnPosRightTwo`, Dog at `spawnPosLeftOne`, "
        "Dog at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo` | | |",
        "| 46 | Fat | Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo` | | |",
        "| 47 | MuzziHell, MuzziYellow, Thin | MuzziHell at `spawnPosRightOne`, "
        "MuzziHell at `spawnPosLeftOne`, MuzziHell at `spawnPosLeftOne`, MuzziYellow at `SpawnPosLeftTwo`, "
        "MuzziYellow at `spawnPosLeftOne`, MuzziYellow at `spawnPosLeftOne`, Thin at `SpawnPosLeftTwo`, "
        "Thin at `SpawnPosLeftTwo`, Thin at `SpawnPosLeftTwo` | | |",
        "| 48 | Fat, Dog, MuzziHell | Fat at `spawnPosRightOne`, Dog at `SpawnPosLeftTwo`, "
        "Fat at `spawnPosLeftOne`, MuzziHell at `SpawnPosRightTwo`, "
        "MuzziHell at `SpawnPosLeftTwo` | Two | |",
        "| 49 | Fat, Thin, Dog | Dog at `SpawnPosRightTwo`, Fat at `SpawnPosRightTwo`, "
        "Fat at `SpawnPosRightTwo`, Thin at `SpawnPosRightTwo`, Thin at `spawnPosRightOne`, "
        "Dog at `spawnPosRightOne`, Fat at `SpawnPosRightTwo` | | |",
        "| 50 | Fat, Dog, Thin, BossA | boss A at `SpawnPosLeftTwo`, Fat at `SpawnPosLeftTwo`, "
        "Fat at `spawnPosLeftOne`, Thin at `spawnPosLeftOne` | One | boss |",
    });
}

}  // namespace
}  // namespace wavetests
