#pragma once
// The language of the texts that the online panels and the level show: Persian while the
// settings key "ip" holds "ir", English for any other value (the menu language does not count).

#include <string_view>

namespace game::services {

// A message in both languages.
struct LocalText {
    std::string_view persian;
    std::string_view english;
};

bool persianSelectedBy(std::string_view ip);
// Reads "ip" now: a text takes the language in force at the moment it is set.
bool persianTexts();
std::string_view localText(const LocalText& text);

}  // namespace game::services
