// The hero's hurt push, low-health blink and death. The tint is written by the contacts, the
// frame step and the blink, in that order; the last write in a frame is the one drawn.
#include "actors/hero/single_player.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void SinglePlayer::tint(engine::Color color) {
    if (sprite) sprite->setColor(color);
}

// Pushed backwards, away from the side the hero faces.
void SinglePlayer::brumhurtEvent() { setVelocityX(brumfacingLeft ? kHurtPush : -kHurtPush); }

void SinglePlayer::lowHealthRule() {
    const float health = healthstat.CurrentVal();
    if (health <= kLowHealth) lowHealth = true;
    if (lowHealth && !healthBlinking) startRoutine(LowHealthBlink());
    if (health > kLowHealth) {
        lowHealth = false;
        tint(kTintNormal);
    }
}

// The test comes before each white-and-red pair, so a blink always ends on its red half.
engine::Routine SinglePlayer::LowHealthBlink() {
    while (lowHealth) {
        healthBlinking = true;
        tint(kTintNormal);
        co_await engine::waitSeconds(kBlinkStep);
        tint(kTintHurt);
        co_await engine::waitSeconds(kBlinkStep);
    }
    healthBlinking = false;
}

// Runs every frame, also after death: the death trigger fires again each frame and the
// game-over panel is shown again every two seconds.
void SinglePlayer::deathStep() {
    if (healthstat.CurrentVal() > 0.0f) return;
    tint(kTintHurt);
    healthstat.setCurrentVal(0.0f);
    brumkelisdead = true;
    // Beside a partner a dead hero is out of play: enemies look for the heroes by their tags.
    if (partner) gameObject().setTag(kOutOfPlayTag);
    fire("PlayerDead");
    deathTimer += engine::Time::deltaTime();
    if (deathTimer > kGameOverDelay) {
        showGameOver();
        deathTimer = 0.0f;
    }
}

void SinglePlayer::showGameOver() {
    if (partner && !partner->brumkelisdead) return;  // the other hero plays on
    if (gameoverPanel) gameoverPanel->setActive(true);
}

}  // namespace game
