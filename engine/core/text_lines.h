#pragma once
// A text's lines: "\n", "\r\n" and "\r" each end one. The piece after the last end is a line
// too, even when it is empty, so "a\n" gives "a" and "" and the empty text gives one empty line.

#include <string_view>
#include <vector>

namespace engine {

std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace engine
