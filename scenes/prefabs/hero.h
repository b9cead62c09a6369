#pragma once
// The two heroes of the single-player level, as templates tagged "Player": "Brumkel" (the title
// hero) and "ZaravUvaze". Each is a complete hero: body, colliders, ground marker, hit areas,
// grab area, stone point, hand bottle, animator and controller. Also the life bottle
// ("lifebottle") with its smoke, and the slap of a finished combo ("shapalagh").

#include <string>

namespace engine {
class GameObject;
}

namespace scenes::prefabs {

inline constexpr const char* kBrumkel = "Brumkel";
inline constexpr const char* kZaravUvaze = "ZaravUvaze";
inline constexpr const char* kLifeBottle = "lifebottle";
inline constexpr const char* kSlap = "shapalagh";
// How high above the ground a standing life bottle's pivot is.
inline constexpr float kBottleStandHeight = 0.35f;
// Registers the hero, bottle and slap templates and names the game's layers.
void registerHeroes();
// The slap: a pooled blow all round the spot where it appears, that gives itself back.
void registerSlap();

}  // namespace scenes::prefabs
