#pragma once
// The two heroes of the single-player level, as templates tagged "Player": "Brumkel" (the title
// hero) and "ZaravUvaze". Each is a complete hero: body, colliders, ground marker, hit areas,
// grab area, stone point, hand bottle, animator and controller. Also the life bottle
// ("lifebottle") with its smoke, and the slap of a finished combo ("shapalagh").

#include "engine/core/math.h"

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

namespace scenes::prefabs {

inline constexpr const char* kBrumkel = "Brumkel";
inline constexpr const char* kZaravUvaze = "ZaravUvaze";
inline constexpr const char* kLifeBottle = "lifebottle";
inline constexpr const char* kSlap = "shapalagh";
// The heroes' solid box, centred on the object.
inline constexpr engine::Vec2 kHeroBodySize{0.7f, 1.3f};
// How high above the ground a standing life bottle's pivot is.
inline constexpr float kBottleStandHeight = 0.35f;
struct HeroLooks;
// A hero's body on layer "Player": physics body, solid box, its figure standing, and its animator.
void buildHeroBody(engine::GameObject& root, const HeroLooks& looks,
                   std::shared_ptr<const engine::AnimatorController> controller);
// Registers the hero, bottle and slap templates and names the game's layers.
void registerHeroes();
// The slap: a pooled blow all round the spot where it appears, that gives itself back.
void registerSlap();

}  // namespace scenes::prefabs
