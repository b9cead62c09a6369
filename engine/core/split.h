#pragma once
// Splitting text at a separator, every piece kept: "a::b" at ":" gives "a", "", "b".

#include <string_view>
#include <vector>

namespace engine {

// Views into `text`, which must outlive them.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

}  // namespace engine
