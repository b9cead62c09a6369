/*
 * The reading half goes from row to cells to items by way of split and trim, and the writing half
 * turns a compiled wave into string lists that can be compared with them directly.
 */
#include "tests/waves/program_rows.h"

#include <sstream>

namespace wavetests {
namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

}  // namespace

// An empty part between two separators is kept, but one after a final separator is dropped: "a,,b"
// gives three parts, "a," gives one.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(trim(part));
    return parts;
}

// The row must have both outer bars, since the first and last characters are cut off unchecked.
std::vector<std::string> cellsOf(const std::string& row) {
    const std::string inner = trim(row);
    return split(inner.substr(1, inner.size() - 2), '|');
}

std::vector<std::string> itemsOf(const std::string& text) {
    // Without this a text of spaces would give one empty item instead of none.
    if (trim(text).empty()) return {};
    return split(text, ',');
}

std::vector<std::string> countedOf(const game::waves::Wave& wave) {
    std::vector<std::string> tags;
    for (game::waves::Kind kind : wave.counted) tags.emplace_back(tagOf(kind));
    return tags;
}

std::vector<std::string> spawnedOf(const game::waves::Wave& wave) {
    std::vector<std::string> spawned;
    for (const game::waves::Spawn& spawn : wave.group)
        for (int i = 0; i < spawn.times; ++i)
            spawned.push_back(std::string(tagOf(spawn.kind)) + "@" + std::string(labelOf(spawn.at)));
    return spawned;
}

}  // namespace wavetests
