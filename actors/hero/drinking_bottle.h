#pragma once
// A life bottle, taken from the pool and placed by the wave directors. It shows a puff of
// smoke when it appears, hides itself once the hero has drunk, and blinks out when left alone
// for 50 s of its life.

#include "engine/core/engine.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class drinkingbottle : public engine::Component {
public:
    static constexpr float kLifetime = 50.0f;
    static constexpr float kBlinkStep = 0.4f;

    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::SpriteRenderer> sprite;
    bool smokePending = true;
    float bottleAge = 0.0f;  // seconds active, over the object's whole life
    bool expiring = false;
    bool bottleBlinking = false;

    void onStart() override;
    void onUpdate() override;
    void PlaySpawnSmoke();
    engine::Routine ExpireBlink();

private:
    void tint(bool red);
};

}  // namespace game
