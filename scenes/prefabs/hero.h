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
// Raised ground that only the heroes stand on ("Ledge"): enemies pass through it, so it never
// blocks their chase.
inline constexpr int kLedgeLayer = 12;

// Registers the hero, bottle and slap templates and names the heroes' layers, "Player" and
// "Ledge".
void registerHeroes();
// The slap: a pooled blow all round the spot where it appears, that gives itself back.
void registerSlap();

}  // namespace scenes::prefabs
