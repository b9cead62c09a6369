#pragma once
// The level catalogue: every level identifier the game knows, with its world, floors, mode and
// length, the main menu's handler that stores it under "SelectedLevel", and for the one-floor
// single-player levels the points key, the bonus and the level that follows. The level manager,
// the score keeper, the wave directors and their programs, and the menus read rows here; nothing
// else spells an identifier or a points key.

#include <cstdint>
#include <span>
#include <string_view>

namespace game::levels {

enum class World : std::uint8_t { Spring, Grave, Winter };
enum class Floors : std::uint8_t { One, Two };
// Alone; two players on one device; two players on two phones.
enum class Mode : std::uint8_t { Single, MultiOff, MultiOnline };
// The number of waves; Fifty is the "Infinity" level.
enum class Length : std::uint8_t { Five, Ten, Twenty, Fifty };
inline constexpr Length kLengths[] = {Length::Five, Length::Ten, Length::Twenty, Length::Fifty};

int waveCount(Length length);                    // 5, 10, 20, 50
std::string_view waveCountText(Length length);   // "5", "10", "20", "50": the level's wave total on screen

struct Level {
    std::string_view id;           // as stored under "SelectedLevel"
    World world;
    Floors floors;
    Mode mode;
    Length length;
    std::string_view menuHandler;  // the main menu's level handler that stores it; "" for none
    std::string_view pointsKey;    // where the level's director keeps its points; "" for none
    int bonus = 0;                 // added to those points on the way into "emtz"
    std::string_view next;         // where the win panel's next-level button leads; "" for nowhere

    std::string_view waveCountText() const { return levels::waveCountText(length); }
};

// Every row, the one-floor single-player levels first, in the order of play.
std::span<const Level> catalogue();

// The row of an identifier (exact, case-sensitive); nullptr for an unknown one.
const Level* find(std::string_view id);
// The level a stored "SelectedLevel" plays: its row, or the first level of play when none is
// chosen (empty); nullptr for an unknown identifier.
const Level* selected(std::string_view id);
// The level of a world, floor count, mode and length; nullptr where the game has none (the
// Spring two-floor ten-wave level is single-player only; no two-floor level has five waves).
const Level* find(World world, Floors floors, Mode mode, Length length);
// The one-floor single-player level of a world: the one its wave director runs.
const Level& oneFloorSingle(World world, Length length);
// Whether the Muzzis and the bosses start the level with their lower health: only on the Spring
// one-floor ten-wave level.
bool weakensFoes(std::string_view id);

}  // namespace game::levels
