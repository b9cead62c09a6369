#pragma once
// The heroes of a network match, one template per avatar, tagged "Player": the hero figures of
// the single-player level on a body with a ground marker ("foot"), a circle trigger that the
// name tags follow, the network gun, and an animator whose states carry the names that the
// network hero's animation step compares. The session makes the local and the remote hero from them.

namespace scenes::prefabs {

inline constexpr const char* kNetworkHeroes[] = {"NetworkBrumkel", "NetworkZaravUvaze"};  // by avatar
inline constexpr float kNetworkHeroShootSeconds = 0.5f;
inline constexpr float kNetworkHeroJumpSeconds = 0.9f;  // about the time a jump is in the air
// The circle trigger's radius: what a name tag's Follow offsets by.
inline constexpr float kNetworkHeroCircleRadius = 0.65f;

void registerNetworkHeroes();

}  // namespace scenes::prefabs
