#pragma once
// Readers for the game web service's answers: fixed texts, "#" fields, ";" records and whole
// numbers. The service answers in plain text with no quoting or escaping.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::services {

// A fixed answer matches only letter for letter: case, spaces and line breaks count.
inline bool isAnswer(std::string_view answer, std::string_view expected) { return answer == expected; }

// Splits at every "#"; empty fields are kept ("a##b" gives "a", "", "b").
std::vector<std::string> splitFields(std::string_view answer);

// Records each ended by ";", fields separated by "#". The piece after the last ";" is not a
// record and is dropped, so an answer without a final ";" loses its last record.
std::vector<std::vector<std::string>> splitRecords(std::string_view answer);

// A decimal whole number with an optional sign and surrounding white space; none for anything
// else, an empty field included, or a value outside int.
std::optional<int> readWholeNumber(std::string_view text);

}  // namespace game::services
