#include "actors/hero/drinking_bottle.h"

#include "actors/hero/single_player.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void drinkingbottle::onStart() {
    anim = gameObject().getComponent<engine::Animator>();
    sprite = gameObject().getComponent<engine::SpriteRenderer>();
    smokePending = true;
}

void drinkingbottle::tint(bool red) {
    if (sprite) sprite->setColor(red ? engine::Color{1, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
}

void drinkingbottle::onUpdate() {
    bottleAge += engine::Time::deltaTime();
    if (bottleAge > kLifetime) {
        expiring = true;
        // A bottle that once started its blink never blinks again, even when reused.
        if (!bottleBlinking) startRoutine(ExpireBlink());
    } else {
        expiring = false;
        tint(false);
    }

    PlaySpawnSmoke();

    // One drink hides one bottle: whichever active bottle gets here first. Any hero in play
    // may have drunk (two play at once on a shared device).
    for (SinglePlayer* hero : scene().findAll<SinglePlayer>()) {
        if (!hero->drank) continue;
        gameObject().setActive(false);
        hero->drank = false;
        smokePending = true;
        return;
    }
}

void drinkingbottle::PlaySpawnSmoke() {
    if (!smokePending) return;
    if (anim) anim->setTrigger("smoke");
    smokePending = false;
}

engine::Routine drinkingbottle::ExpireBlink() {
    if (!expiring) {
        bottleBlinking = false;
        co_return;
    }
    bottleBlinking = true;
    for (int i = 0; i < 6; ++i) {
        tint(i % 2 == 1);
        co_await engine::waitSeconds(kBlinkStep);
    }
    gameObject().setActive(false);
    tint(false);  // the routine ends here: an inactive object runs none
}

}  // namespace game
