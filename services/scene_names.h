#pragma once
// The names of the game's scenes, as the scene manager knows them.

namespace game::scene_names {

inline constexpr const char* kGamePlay = "GamePlay";  // the single-player level
inline constexpr const char* kLoading = "Loading";    // between the menu and a level
inline constexpr const char* kMenu = "Menu";          // the main menu

}  // namespace game::scene_names
