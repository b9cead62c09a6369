#pragma once
// The menu language, stored under "lang": Persian, English or Turkish. The menu and the level
// set their fixed texts in it; any other value leaves a scene's own texts. (Web messages follow
// "ip" instead, see text_language.h.)

#include "engine/platform/settings.h"
#include "engine/ui/text.h"

#include <span>
#include <string>
#include <string_view>

namespace game::services {

inline constexpr const char* kPersian = "fa";
inline constexpr const char* kEnglish = "eng";
inline constexpr const char* kTurkish = "turkish";

// Sets every row's text element, a handle field of `owner`, to the row's text in the stored
// language. A row has `field` and the texts `fa`, `eng` and `turkish`.
template <class Owner, class Row>
void setMenuTexts(Owner& owner, std::span<const Row> rows) {
    const std::string lang = engine::Settings::getString("lang", "");
    std::string_view Row::*column = lang == kPersian   ? &Row::fa
                                    : lang == kEnglish ? &Row::eng
                                    : lang == kTurkish ? &Row::turkish
                                                       : nullptr;
    if (!column) return;
    for (const Row& row : rows) engine::setText(owner.*row.field, row.*column);
}

}  // namespace game::services
