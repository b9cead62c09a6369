#pragma once
// The names of the game's scenes, as the scene manager knows them.

namespace game::scene_names {

inline constexpr const char* kLogo = "Logo";          // the first scene: the logo and the start-up
inline constexpr const char* kMenu = "Menu";          // the main menu
inline constexpr const char* kLoading = "Loading";    // between the menu and a level
inline constexpr const char* kGamePlay = "GamePlay";  // the single-player level
inline constexpr const char* kMultiOff = "MultiOff";  // two players on one device

}  // namespace game::scene_names
