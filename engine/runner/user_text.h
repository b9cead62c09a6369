#pragma once
// Text typed by people (command line, scripts): strict reading of numbers, where the whole text
// must be the number with nothing left over, and quoting what was typed back in messages.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A whole number in decimal digits, optionally with a leading '-'; empty when the text is
// anything else or does not fit.
std::optional<long> parseWholeNumber(std::string_view text);

// A finite real number ("0.5", "-1", "2e-3"); empty for anything else, infinities and NaN included.
std::optional<double> parseRealNumber(std::string_view text);

// The text in double quotes, for messages.
std::string inQuotes(std::string_view text);

}  // namespace engine
