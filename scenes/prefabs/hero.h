#pragma once
// The two heroes of the single-player level, as templates tagged "Player": "Brumkel" (the title
// hero) and "ZaravUvaze". Each is a complete hero: body, colliders, ground marker, hit areas,
// grab area, stone point, hand bottle, animator and controller. Also the life bottle
// ("lifebottle") with its smoke.

#include <string>

namespace engine {
class GameObject;
}

namespace scenes::prefabs {

inline constexpr const char* kBrumkel = "Brumkel";
inline constexpr const char* kZaravUvaze = "ZaravUvaze";
inline constexpr const char* kLifeBottle = "lifebottle";

// Registers the hero and bottle templates and names the heroes' layer, "Player".
void registerHeroes();

}  // namespace scenes::prefabs
