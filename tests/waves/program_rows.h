#pragma once
// Reading the level design's table rows ("| a | b, c | d |") and writing a compiled wave in the
// same terms, so a program's table can be checked against the rows it was written from.

#include "waves/wave_program.h"

#include <string>
#include <vector>

namespace wavetests {

// The parts of `text` between the separators `by`, each trimmed.
std::vector<std::string> split(const std::string& text, char by);
// The cells of a row between its outer bars, each trimmed.
std::vector<std::string> cellsOf(const std::string& row);
// Comma-separated items, each trimmed; none for an empty text.
std::vector<std::string> itemsOf(const std::string& text);

// The wave's counted tags, in order.
std::vector<std::string> countedOf(const game::waves::Wave& wave);
// One "Tag@Spot" per object the wave spawns, in order ("lifebottle@B1" for a bottle).
std::vector<std::string> spawnedOf(const game::waves::Wave& wave);

}  // namespace wavetests
