#pragma once
// How the heroes, their bottle and their hand-held props are drawn: one set of looks per hero,
// so the two are told apart at a glance, and the clips that show them.

#include "engine/animation/animation_clip.h"

#include <initializer_list>
#include <string>

namespace engine {
class GameObject;
}
namespace game {
class SinglePlayer;
}

namespace scenes::prefabs {

inline constexpr const char* kBottleLook = "lifebottle";
inline constexpr const char* kBottleInHandLook = "lifebottle_hand";
inline constexpr const char* kSmokeLook = "bottle_smoke";
inline constexpr const char* kLoadedStoneLook = "sling_stone";

// A hero's looks are named after its prefix: "<prefix>_stand", "_run1", "_jump", "_fall", the
// moves' frames ("_sword1", "_dive2", "_sling1", "_dead2", ...) and "_portrait"; its sounds
// "<prefix>_kick" and so on.
struct HeroLooks {
    std::string prefix;

    std::string look(const char* pose) const { return prefix + "_" + pose; }
    // A clip that shows the poses in turn, evenly over `length` seconds.
    engine::AnimationClip clip(std::initializer_list<const char*> poses, float length, bool loop = true) const;
    void nameSounds(game::SinglePlayer& hero) const;
};

const HeroLooks& brumkelLooks();
const HeroLooks& zaravUvazeLooks();

// Defines the heroes' and the bottle's looks (idempotent).
void defineHeroLooks();

// A sprite renderer showing `look`, drawn in `order`.
void addLook(engine::GameObject& object, const std::string& look, int order);

}  // namespace scenes::prefabs
