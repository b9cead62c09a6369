#pragma once
// The hero's animator: standing, running and the air from the parameters the controller sets,
// and one clip per move, hurt and death, fired by triggers. The move clips switch on the hit
// areas they strike with and call the controller's handlers at their moments.

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"

#include <memory>

namespace scenes::prefabs {

struct HeroLooks;

// A child of the hero that a clip switches on to strike; every state starts with all of them
// off. The enemies tell the strikes apart by the tag.
struct HitArea {
    const char* name;
    const char* tag;
    engine::Vec2 offset, size;
};
inline constexpr HitArea kHitAreas[] = {
    {"SwordHit", "playerhits", {1.0f, 0.1f}, {1.4f, 0.8f}},          // sword, first blow of the double attack
    {"SpinHit", "playerhits", {0.0f, 0.0f}, {3.0f, 0.9f}},           // all round
    {"KickHit", "playerhitspro", {1.05f, -0.2f}, {1.3f, 0.7f}},      // kick, last blows of the combos
    {"DiveHit", "playerhitspro", {0.7f, -0.2f}, {1.4f, 0.6f}},
    {"ComboHit", "Cograb", {1.1f, 0.0f}, {1.2f, 1.0f}},              // keeps a held enemy during a combo
};
inline constexpr const char* kGrabArea = "GrabArea";
inline constexpr engine::Vec2 kGrabAreaOffset{0.9f, 0.0f}, kGrabAreaSize{1.2f, 1.0f};
// The stone in the sling, shown while it is drawn: the shot is refused meanwhile.
inline constexpr const char* kLoadedStone = "BulletPref";

std::shared_ptr<const engine::AnimatorController> heroController(const HeroLooks& looks);

}  // namespace scenes::prefabs
