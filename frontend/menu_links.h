#pragma once
// Where the menu's links lead: every address the menu opens or shares, in one place.

#include <string_view>

namespace game::links {

// The game's page in the app store: this prefix and the package identifier.
inline constexpr std::string_view kStorePagePrefix = "https://play.google.com/store/apps/details?id=";
// The game's story video on its social page.
inline constexpr std::string_view kStoryVideo = "https://www.instagram.com/wavegame.story/";
// The hero's moves shown on the game's social page.
inline constexpr std::string_view kMovementPreview = "https://www.instagram.com/wavegame.moves/";
// The game's own web page, where an update is offered.
inline constexpr std::string_view kGamePage = "https://wavegame.example.org/";
// The maker's Telegram channel.
inline constexpr std::string_view kTelegramChannel = "https://t.me/wavegame";
// The game's Instagram page, opened when a notice names none.
inline constexpr std::string_view kInstagramPage = "https://www.instagram.com/wavegame/";

}  // namespace game::links
