// The level catalogue: every identifier says what its columns say, the menu's handlers store one
// level per mode, and the order of play runs through the one-floor single-player levels.
#include "services/level_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace game::levels;

namespace {

// Rebuilds an identifier from the enum columns, so Spring, One, Five, Single gives
// "SpringOnefloorFiveWavesSingle". The enum values index the arrays directly: reordering an
// enumerator changes the names, and a new one without an entry here would read past the end.
// Length::Fifty is spelled "Infinity".
std::string spelled(const Level& level) {
    const char* worlds[] = {"Spring", "Grave", "Winter"};
    const char* floors[] = {"Onefloor", "Twofloors"};
    const char* lengths[] = {"Five", "Ten", "Twenty", "Infinity"};
    const char* modes[] = {"Single", "MultiOff", "MultiOnline"};
    return std::string(worlds[static_cast<int>(level.world)]) + floors[static_cast<int>(level.floors)] +
           lengths[static_cast<int>(level.length)] + "Waves" + modes[static_cast<int>(level.mode)];
}

TEST(LevelCatalogue, EveryIdentifierSpellsItsColumnsAndNamesOneLevel) {
    std::set<std::string_view> ids;
    for (const Level& level : catalogue()) {
        EXPECT_EQ(level.id, spelled(level));
        EXPECT_TRUE(ids.insert(level.id).second) << "twice: " << level.id;
        // Addresses are compared, not contents: each way of looking a level up has to return the
        // catalogue's own row, so catalogue() must keep handing out the same storage. The test for
        // the order of play relies on this too.
        EXPECT_EQ(find(level.id), &level);
        EXPECT_EQ(selected(level.id), &level);
        EXPECT_EQ(find(level.world, level.floors, level.mode, level.length), &level);
        EXPECT_FALSE(level.floors == Floors::Two && level.length == Length::Five) << level.id;
    }
    // The look-up is case-sensitive, and an empty identifier finds no row. Only selected() gives
    // the empty one a meaning.
    EXPECT_EQ(find("graveonefloorfivewavessingle"), nullptr);
    EXPECT_EQ(find(""), nullptr);
    // No level chosen plays the first one; an unknown identifier plays none.
    EXPECT_EQ(selected(""), &oneFloorSingle(World::Spring, Length::Five));
    EXPECT_EQ(selected("Spring"), nullptr);
    // The Spring two-floor ten-wave level exists for the order of play, alone only.
    EXPECT_NE(find(World::Spring, Floors::Two, Mode::Single, Length::Ten), nullptr);
    EXPECT_EQ(find(World::Spring, Floors::Two, Mode::MultiOff, Length::Ten), nullptr);
    EXPECT_EQ(find("SpringTwofloorsTenWavesMultiOnline"), nullptr);
}

TEST(LevelCatalogue, EachMenuHandlerStoresOneLevelOfEachMode) {
    std::map<std::string_view, std::vector<const Level*>> byHandler;
    // Rows without a handler are left out, as they can't be chosen from the menu. What remains is
    // 20 handlers with 3 rows each, 60 rows in all.
    for (const Level& level : catalogue())
        if (!level.menuHandler.empty()) byHandler[level.menuHandler].push_back(&level);
    EXPECT_EQ(byHandler.size(), 20u);  // the menu's 21 level handlers, less the one that stores nothing
    for (const auto& [handler, rows] : byHandler) {
        ASSERT_EQ(rows.size(), 3u) << handler;
        std::set<Mode> modes;
        for (const Level* row : rows) {
            modes.insert(row->mode);
            EXPECT_EQ(row->world, rows[0]->world) << handler;
            EXPECT_EQ(row->floors, rows[0]->floors) << handler;
            EXPECT_EQ(row->length, rows[0]->length) << handler;
        }
        // Three rows with three different modes mean exactly one row per mode, so a handler and a
        // mode together always settle the level.
        EXPECT_EQ(modes.size(), 3u) << handler;
    }
    // The handlers' own spellings, which follow no one rule.
    const std::pair<const char*, const char*> spotChecks[] = {
        {"GotoSpringOnefloorFivewavesScene", "SpringOnefloorFiveWavesSingle"},
        {"GotoGraveOnefloorFiveWaveScene", "GraveOnefloorFiveWavesSingle"},
        {"GotoWinterOnefloorInfinityWaveScene", "WinterOnefloorInfinityWavesSingle"},
        {"GotoSpringOnefloorInfinityWavesScene", "SpringOnefloorInfinityWavesSingle"},
        {"GotoWinterTwofloorsTenWavesScene", "WinterTwofloorsTenWavesSingle"},
    };
    // The spellings vary in small ways, such as "Fivewaves" with a small w or "FiveWave" without
    // an s. They have to be matched as written and can't be built from the columns.
    for (auto [handler, single] : spotChecks) {
        ASSERT_TRUE(byHandler.contains(handler)) << handler;
        const Level* stored = find(single);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->menuHandler, handler);
    }
    EXPECT_FALSE(byHandler.contains("GotoSpringTwofloorsTenWavesScene"));
}

TEST(LevelCatalogue, TheOrderOfPlayRunsThroughTheOneFloorLevelsWithTheirPointsKeys) {
    // The walk starts at the first row and follows "next" for 4 lengths times 3 worlds, 12 steps.
    // Worlds change fastest: Spring, Grave and Winter with five waves, then Spring with ten. A row
    // placed before the first one would break the start.
    const Level* level = &catalogue().front();
    std::vector<std::string_view> order;
    std::set<std::string_view> keys;
    for (Length length : kLengths)
        for (World world : {World::Spring, World::Grave, World::Winter}) {
            // find() returns null for an unknown identifier, so a broken link has to stop the test
            // here, before the row is read.
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level, &oneFloorSingle(world, length)) << order.size();
            EXPECT_FALSE(level->pointsKey.empty());
            EXPECT_TRUE(keys.insert(level->pointsKey).second) << level->pointsKey;
            EXPECT_EQ(level->bonus, length == Length::Fifty ? 500 : 0) << level->id;
            order.push_back(level->id);
            level = find(level->next);
        }
    // After the twelfth level the chain leads to one more, the two-floor Spring level, whose empty
    // "next" ends it.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, "SpringTwofloorsTenWavesSingle");
    EXPECT_EQ(level->next, "");
    // The number word in a key is the level's place in the order: Grave with ten waves is fifth (3
    // five-wave levels, then Spring and Grave), and Winter with fifty is twelfth.
    EXPECT_EQ(oneFloorSingle(World::Grave, Length::Ten).pointsKey, "emtzlevelFivesingle");
    EXPECT_EQ(oneFloorSingle(World::Winter, Length::Fifty).pointsKey, "emtzlevelTwelvesingle");
    // No other level keeps points or leads anywhere.
    for (const Level& other : catalogue())
        if (other.floors != Floors::One || other.mode != Mode::Single) {
            EXPECT_EQ(other.pointsKey, "") << other.id;
            EXPECT_EQ(other.bonus, 0) << other.id;
            EXPECT_EQ(other.next, "") << other.id;
        }
}

TEST(LevelCatalogue, TheWaveTotalOfEachLength) {
    const std::pair<Length, const char*> rows[] = {
        {Length::Five, "5"}, {Length::Ten, "10"}, {Length::Twenty, "20"}, {Length::Fifty, "50"}};
    // The text and the number come from two functions, and this keeps them in step. The length
    // spelled "Infinity" in the identifiers counts as 50 waves.
    for (auto [length, text] : rows) {
        EXPECT_EQ(waveCountText(length), text);
        EXPECT_EQ(std::to_string(waveCount(length)), text);
    }
}

}  // namespace
