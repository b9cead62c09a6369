/*
 * Holds the game's levels in one constant table and answers lookups by scanning it. Row order
 * matters: the first row is the level played when none is stored, and the one-floor single-player
 * rows stand in the order that their next column links. The two forms of find search by identifier
 * or by the four properties and give a null pointer when nothing matches; selected, oneFloorSingle
 * and weakensFoes build on them. The pointers and references handed out lead into the table, so
 * they stay valid for the whole run.
 */
#include "services/level_catalogue.h"

#include <array>
#include <cassert>

namespace game::levels {
namespace {

using enum World;
using enum Floors;
using enum Mode;
using enum Length;

// The one-floor single-player levels run Spring, Grave, Winter within each length, the lengths
// five, ten, twenty, fifty; after the last comes the first two-floor level.
constexpr Level kCatalogue[] = {
    // id, world, floors, mode, length, menu handler, points key, bonus, next
    {"SpringOnefloorFiveWavesSingle", Spring, One, Single, Five, "GotoSpringOnefloorFivewavesScene", "emtzlevelOnesingle", 0, "GraveOnefloorFiveWavesSingle"},
    {"GraveOnefloorFiveWavesSingle", Grave, One, Single, Five, "GotoGraveOnefloorFiveWaveScene", "emtzlevelTwosingle", 0, "WinterOnefloorFiveWavesSingle"},
    {"WinterOnefloorFiveWavesSingle", Winter, One, Single, Five, "GotoWinterOnefloorFiveWaveScene", "emtzlevelThreesingle", 0, "SpringOnefloorTenWavesSingle"},
    {"SpringOnefloorTenWavesSingle", Spring, One, Single, Ten, "GotoSpringOnefloorTenWavesScene", "emtzlevelFoursingle", 0, "GraveOnefloorTenWavesSingle"},
    {"GraveOnefloorTenWavesSingle", Grave, One, Single, Ten, "GotoGraveOnefloorTenWaveScene", "emtzlevelFivesingle", 0, "WinterOnefloorTenWavesSingle"},
    {"WinterOnefloorTenWavesSingle", Winter, One, Single, Ten, "GotoWinterOnefloorTenWaveScene", "emtzlevelSixsingle", 0, "SpringOnefloorTwentyWavesSingle"},
    {"SpringOnefloorTwentyWavesSingle", Spring, One, Single, Twenty, "GotoSpringOnefloorTwentyWavesScene", "emtzlevelSevensingle", 0, "GraveOnefloorTwentyWavesSingle"},
    {"GraveOnefloorTwentyWavesSingle", Grave, One, Single, Twenty, "GotoGraveOnefloorTwentyWaveScene", "emtzlevelEightsingle", 0, "WinterOnefloorTwentyWavesSingle"},
    {"WinterOnefloorTwentyWavesSingle", Winter, One, Single, Twenty, "GotoWinterOnefloorTwentyWaveScene", "emtzlevelNinesingle", 0, "SpringOnefloorInfinityWavesSingle"},
    {"SpringOnefloorInfinityWavesSingle", Spring, One, Single, Fifty, "GotoSpringOnefloorInfinityWavesScene", "emtzlevelTensingle", 500, "GraveOnefloorInfinityWavesSingle"},
    {"GraveOnefloorInfinityWavesSingle", Grave, One, Single, Fifty, "GotoGraveOnefloorInfinityWaveScene", "emtzlevelElevensingle", 500, "WinterOnefloorInfinityWavesSingle"},
    {"WinterOnefloorInfinityWavesSingle", Winter, One, Single, Fifty, "GotoWinterOnefloorInfinityWaveScene", "emtzlevelTwelvesingle", 500, "SpringTwofloorsTenWavesSingle"},

    // Two floors, alone. The menu's Spring two-floor ten-wave handler stores nothing (that level
    // is still being built); the identifier is the last one-floor level's successor.
    {"SpringTwofloorsTenWavesSingle", Spring, Two, Single, Ten, "", "", 0, ""},
    {"SpringTwofloorsTwentyWavesSingle", Spring, Two, Single, Twenty, "GotoSpringTwofloorsTwentyWavesScene", "", 0, ""},
    {"SpringTwofloorsInfinityWavesSingle", Spring, Two, Single, Fifty, "GotoSpringTwofloorsInfinityWavesScene", "", 0, ""},
    {"GraveTwofloorsTenWavesSingle", Grave, Two, Single, Ten, "GotoGraveTwofloorsTenWavesScene", "", 0, ""},
    {"GraveTwofloorsTwentyWavesSingle", Grave, Two, Single, Twenty, "GotoGraveTwofloorsTwentyWavesScene", "", 0, ""},
    {"GraveTwofloorsInfinityWavesSingle", Grave, Two, Single, Fifty, "GotoGraveTwofloorsInfinityWavesScene", "", 0, ""},
    {"WinterTwofloorsTenWavesSingle", Winter, Two, Single, Ten, "GotoWinterTwofloorsTenWavesScene", "", 0, ""},
    {"WinterTwofloorsTwentyWavesSingle", Winter, Two, Single, Twenty, "GotoWinterTwofloorsTwentyWavesScene", "", 0, ""},
    {"WinterTwofloorsInfinityWavesSingle", Winter, Two, Single, Fifty, "GotoWinterTwofloorsInfinityWavesScene", "", 0, ""},

    // Two players on one device.
    {"SpringOnefloorFiveWavesMultiOff", Spring, One, MultiOff, Five, "GotoSpringOnefloorFivewavesScene", "", 0, ""},
    {"SpringOnefloorTenWavesMultiOff", Spring, One, MultiOff, Ten, "GotoSpringOnefloorTenWavesScene", "", 0, ""},
    {"SpringOnefloorTwentyWavesMultiOff", Spring, One, MultiOff, Twenty, "GotoSpringOnefloorTwentyWavesScene", "", 0, ""},
    {"SpringOnefloorInfinityWavesMultiOff", Spring, One, MultiOff, Fifty, "GotoSpringOnefloorInfinityWavesScene", "", 0, ""},
    {"GraveOnefloorFiveWavesMultiOff", Grave, One, MultiOff, Five, "GotoGraveOnefloorFiveWaveScene", "", 0, ""},
    {"GraveOnefloorTenWavesMultiOff", Grave, One, MultiOff, Ten, "GotoGraveOnefloorTenWaveScene", "", 0, ""},
    {"GraveOnefloorTwentyWavesMultiOff", Grave, One, MultiOff, Twenty, "GotoGraveOnefloorTwentyWaveScene", "", 0, ""},
    {"GraveOnefloorInfinityWavesMultiOff", Grave, One, MultiOff, Fifty, "GotoGraveOnefloorInfinityWaveScene", "", 0, ""},
    {"WinterOnefloorFiveWavesMultiOff", Winter, One, MultiOff, Five, "GotoWinterOnefloorFiveWaveScene", "", 0, ""},
    {"WinterOnefloorTenWavesMultiOff", Winter, One, MultiOff, Ten, "GotoWinterOnefloorTenWaveScene", "", 0, ""},
    {"WinterOnefloorTwentyWavesMultiOff", Winter, One, MultiOff, Twenty, "GotoWinterOnefloorTwentyWaveScene", "", 0, ""},
    {"WinterOnefloorInfinityWavesMultiOff", Winter, One, MultiOff, Fifty, "GotoWinterOnefloorInfinityWaveScene", "", 0, ""},
    {"SpringTwofloorsTwentyWavesMultiOff", Spring, Two, MultiOff, Twenty, "GotoSpringTwofloorsTwentyWavesScene", "", 0, ""},
    {"SpringTwofloorsInfinityWavesMultiOff", Spring, Two, MultiOff, Fifty, "GotoSpringTwofloorsInfinityWavesScene", "", 0, ""},
    {"GraveTwofloorsTenWavesMultiOff", Grave, Two, MultiOff, Ten, "GotoGraveTwofloorsTenWavesScene", "", 0, ""},
    {"GraveTwofloorsTwentyWavesMultiOff", Grave, Two, MultiOff, Twenty, "GotoGraveTwofloorsTwentyWavesScene", "", 0, ""},
    {"GraveTwofloorsInfinityWavesMultiOff", Grave, Two, MultiOff, Fifty, "GotoGraveTwofloorsInfinityWavesScene", "", 0, ""},
    {"WinterTwofloorsTenWavesMultiOff", Winter, Two, MultiOff, Ten, "GotoWinterTwofloorsTenWavesScene", "", 0, ""},
    {"WinterTwofloorsTwentyWavesMultiOff", Winter, Two, MultiOff, Twenty, "GotoWinterTwofloorsTwentyWavesScene", "", 0, ""},
    {"WinterTwofloorsInfinityWavesMultiOff", Winter, Two, MultiOff, Fifty, "GotoWinterTwofloorsInfinityWavesScene", "", 0, ""},

    // Two players on two phones.
    {"SpringOnefloorFiveWavesMultiOnline", Spring, One, MultiOnline, Five, "GotoSpringOnefloorFivewavesScene", "", 0, ""},
    {"SpringOnefloorTenWavesMultiOnline", Spring, One, MultiOnline, Ten, "GotoSpringOnefloorTenWavesScene", "", 0, ""},
    {"SpringOnefloorTwentyWavesMultiOnline", Spring, One, MultiOnline, Twenty, "GotoSpringOnefloorTwentyWavesScene", "", 0, ""},
    {"SpringOnefloorInfinityWavesMultiOnline", Spring, One, MultiOnline, Fifty, "GotoSpringOnefloorInfinityWavesScene", "", 0, ""},
    {"GraveOnefloorFiveWavesMultiOnline", Grave, One, MultiOnline, Five, "GotoGraveOnefloorFiveWaveScene", "", 0, ""},
    {"GraveOnefloorTenWavesMultiOnline", Grave, One, MultiOnline, Ten, "GotoGraveOnefloorTenWaveScene", "", 0, ""},
    {"GraveOnefloorTwentyWavesMultiOnline", Grave, One, MultiOnline, Twenty, "GotoGraveOnefloorTwentyWaveScene", "", 0, ""},
    {"GraveOnefloorInfinityWavesMultiOnline", Grave, One, MultiOnline, Fifty, "GotoGraveOnefloorInfinityWaveScene", "", 0, ""},
    {"WinterOnefloorFiveWavesMultiOnline", Winter, One, MultiOnline, Five, "GotoWinterOnefloorFiveWaveScene", "", 0, ""},
    {"WinterOnefloorTenWavesMultiOnline", Winter, One, MultiOnline, Ten, "GotoWinterOnefloorTenWaveScene", "", 0, ""},
    {"WinterOnefloorTwentyWavesMultiOnline", Winter, One, MultiOnline, Twenty, "GotoWinterOnefloorTwentyWaveScene", "", 0, ""},
    {"WinterOnefloorInfinityWavesMultiOnline", Winter, One, MultiOnline, Fifty, "GotoWinterOnefloorInfinityWaveScene", "", 0, ""},
    {"SpringTwofloorsTwentyWavesMultiOnline", Spring, Two, MultiOnline, Twenty, "GotoSpringTwofloorsTwentyWavesScene", "", 0, ""},
    {"SpringTwofloorsInfinityWavesMultiOnline", Spring, Two, MultiOnline, Fifty, "GotoSpringTwofloorsInfinityWavesScene", "", 0, ""},
    {"GraveTwofloorsTenWavesMultiOnline", Grave, Two, MultiOnline, Ten, "GotoGraveTwofloorsTenWavesScene", "", 0, ""},
    {"GraveTwofloorsTwentyWavesMultiOnline", Grave, Two, MultiOnline, Twenty, "GotoGraveTwofloorsTwentyWavesScene", "", 0, ""},
    {"GraveTwofloorsInfinityWavesMultiOnline", Grave, Two, MultiOnline, Fifty, "GotoGraveTwofloorsInfinityWavesScene", "", 0, ""},
    {"WinterTwofloorsTenWavesMultiOnline", Winter, Two, MultiOnline, Ten, "GotoWinterTwofloorsTenWavesScene", "", 0, ""},
    {"WinterTwofloorsTwentyWavesMultiOnline", Winter, Two, MultiOnline, Twenty, "GotoWinterTwofloorsTwentyWavesScene", "", 0, ""},
    {"WinterTwofloorsInfinityWavesMultiOnline", Winter, Two, MultiOnline, Fifty, "GotoWinterTwofloorsInfinityWavesScene", "", 0, ""},
};

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a length is added. An enumerator's own value is its position, not its count: Ten is 1 underneath
// but gives 10, so a cast can't replace this.
int waveCount(Length length) {
    switch (length) {
        case Five: return 5;
        case Ten: return 10;
        case Twenty: return 20;
        case Fifty: return 50;
    }
    // Reached only by a Length cast from a number outside the four enumerators.
    return 0;
}

// Mirrors waveCount case by case, so the two must change together: Twenty gives 20 there and "20"
// here. The views refer to string literals, so they outlive any caller.
std::string_view waveCountText(Length length) {
    switch (length) {
        case Five: return "5";
        case Ten: return "10";
        case Twenty: return "20";
        case Fifty: return "50";
    }
    return "";
}

// A view of the table itself, with nothing copied. A menu handler alone doesn't pick out a row,
// since the modes share handlers: "GotoGraveOnefloorTenWaveScene" stands in a Single, a MultiOff
// and a MultiOnline row, so a search by handler must compare the mode too.
std::span<const Level> catalogue() { return kCatalogue; }

// Compares text row by row from the top, and the first match wins. Identifiers are unique, and a
// new row needs one of its own or it is never found here. "GraveOnefloorFiveWavesSingle" matches
// the second row.
const Level* find(std::string_view id) {
    for (const Level& level : kCatalogue)
        if (level.id == id) return &level;
    // No row has an empty identifier, so "" ends here as well; selected deals with that case
    // before calling this.
    return nullptr;
}

// Empty and unknown are kept apart: "" gives the table's first row,
// "SpringOnefloorFiveWavesSingle", while a misspelt identifier gives a null pointer that the
// caller has to check. Putting another row at the top would change the default level.
const Level* selected(std::string_view id) { return id.empty() ? &kCatalogue[0] : find(id); }

// No two rows share the same four properties, so at most one fits. Spring, Two, Single, Ten finds
// a row although its menu handler is empty, so a result doesn't mean that the menu has a handler
// for the level.
const Level* find(World world, Floors floors, Mode mode, Length length) {
    for (const Level& level : kCatalogue)
        if (level.world == world && level.floors == floors && level.mode == mode && level.length == length)
            return &level;
    // Reached for Spring, Two, MultiOff, Ten, for instance, or for Two with Five in any mode.
    return nullptr;
}

// Returns a reference, so callers have no null to check. That rests on the table holding all
// twelve one-floor Single rows, three worlds by four lengths; removing one, or adding a world
// without its four, breaks the promise.
const Level& oneFloorSingle(World world, Length length) {
    const Level* level = find(world, One, Single, length);
    // The check disappears in builds that define NDEBUG; there the table alone guarantees a valid
    // dereference.
    assert(level);  // every world has its four one-floor single-player levels
    return *level;
}

// Takes the identifier from the table instead of spelling it again. Only the single-player level
// counts: "SpringOnefloorTenWavesSingle" gives true, "SpringOnefloorTenWavesMultiOff" false. An
// empty id gives false, which agrees with the five-wave default of selected.
bool weakensFoes(std::string_view id) { return id == oneFloorSingle(Spring, Ten).id; }

}  // namespace game::levels
