#pragma once
// What every enemy and boss does alike: read the hero controller's flags, step toward the hero
// along x, turn to face it, darken in a darkening zone, show a pooled effect at a point and play
// a sound where it stands. The enemy model and the boss model both call these.

#include "engine/core/math.h"

#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// What the hero controller tells the fighters. Without a controller in play the hero counts as
// alive, on the ground and facing right.
struct HeroState {
    bool dead = false;
    bool upground = false;
    bool facingLeft = false;
};
HeroState heroState();

// The chase: `chaseTarget` becomes (hero x, own y, own z) and, when `move`, `self` moves toward
// it by at most `maxStep`, never overshooting; y and z stay where physics put them. Returns hero
// x - own x.
float stepTowardHero(engine::Transform& self, const engine::GameObject& hero, float maxStep, bool move,
                     engine::Vec3& chaseTarget);

// Turns toward the side of the hero by mirroring the whole object (hit areas included); a hero
// straight above or below (heroDx of 0) changes nothing.
void turnTowardHero(engine::Transform& self, float heroDx, bool& facingRight);

// The darkening zone's tint, or the plain colour again; nothing without a sprite.
void darken(engine::SpriteRenderer* sprite, bool dark, engine::Color darkTint);

// A free pooled object with `tag`, placed at `at` and switched on; nothing when the scene has no
// pool or the pool has none free.
engine::GameObject* showPooledEffect(const std::string& tag, engine::Vec3 at);

// A one-shot clip at a place; an empty clip name plays nothing.
void playSoundAt(const std::string& clip, engine::Vec3 at, float volume = 1.0f);

}  // namespace game
