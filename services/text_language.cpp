/*
 * Nothing is cached: each localText call reads the setting again, and the match is exact, so "IR"
 * gives English.
 */
#include "services/text_language.h"

#include "engine/platform/settings.h"

namespace game::services {

bool persianSelectedBy(std::string_view ip) { return ip == "ir"; }

bool persianTexts() { return persianSelectedBy(engine::Settings::getString("ip", "")); }

std::string_view localText(const LocalText& text) { return persianTexts() ? text.persian : text.english; }

}  // namespace game::services
