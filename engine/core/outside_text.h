#pragma once
// Text that came from outside the game (web answers, datagrams, player names, settings-file
// keys) as the log and the trace show it: nothing in it can act on a terminal, and it has a
// bounded length. Anything logged or traced that the game did not write itself goes through here.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t kOutsideTextBytes = 1024;

// Backslash, line feed, carriage return and tab come out as \\ \n \r \t; every other control
// character as \xNN (U+0000 to U+001F and U+007F) or \u00NN (U+0080 to U+009F); a byte that is
// not part of well-formed UTF-8 as \xNN. When that would pass `maxBytes`, the text is cut at a
// character and ends in " [cut: N bytes in all]".
std::string outsideText(std::string_view text, size_t maxBytes = kOutsideTextBytes);

}  // namespace engine
