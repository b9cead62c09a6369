/*
 * Holds stateless steps shared by the fighters: callers pass in their own transform, sprite or
 * facing flag, and results go back through return values and references. Only the hero's flags and
 * the effect pool are looked up here, anew at each call.
 */
#include "actors/enemies/fight_steps.h"

#include "actors/hero/single_player.h"
#include "actors/level/object_pooler.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace game {

HeroState heroState() {
    HeroState state;
    if (SinglePlayer* player = SinglePlayer::Instance()) {
        state.dead = player->brumkelisdead;
        state.upground = player->brumUpground;
        state.facingLeft = player->brumfacingLeft;
    }
    return state;
}

// The returned offset is taken before the move: from x 3 with the hero at 10 and maxStep 0.5, self
// lands on 3.5 and 7 comes back.
float stepTowardHero(engine::Transform& self, const engine::GameObject& hero, float maxStep, bool move,
                     engine::Vec3& chaseTarget) {
    engine::Vec3 own = self.position();
    engine::Vec3 heroAt = hero.transform().position();
    chaseTarget = {heroAt.x, own.y, own.z};
    if (move) self.setPosition(engine::math::moveTowards(own, chaseTarget, maxStep));
    return heroAt.x - own.x;
}

// Flips the scale's sign instead of setting it, so facingRight must already match the scale.
// Facing right at scale (2, 2), a heroDx of -3 gives (-2, 2) and false; the next call with -3
// changes nothing.
void turnTowardHero(engine::Transform& self, float heroDx, bool& facingRight) {
    if (!((heroDx < 0 && facingRight) || (heroDx > 0 && !facingRight))) return;
    facingRight = !facingRight;
    engine::Vec2 scale = self.localScale();
    self.setLocalScale({-scale.x, scale.y});
}

void darken(engine::SpriteRenderer* sprite, bool dark, engine::Color darkTint) {
    if (sprite) sprite->setColor(dark ? darkTint : engine::Color{1, 1, 1, 1});
}

engine::GameObject* showPooledEffect(const std::string& tag, engine::Vec3 at) {
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    engine::GameObject* effect = pool ? pool->GetPooledObject(tag) : nullptr;
    if (!effect) return nullptr;
    // Placed before it is switched on, so it does not become active at its previous spot.
    effect->transform().setPosition(at);
    effect->setActive(true);
    return effect;
}

void playSoundAt(const std::string& clip, engine::Vec3 at, float volume) {
    if (!clip.empty()) engine::Audio::playClipAt(clip, at, volume);
}

}  // namespace game
