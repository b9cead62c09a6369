// The hero's timed rules, run by its frame step while it lives: the dive and spin cooldowns,
// and the grab step that times a hold and the grab's cooldown.
#include "actors/hero/grab.h"
#include "actors/hero/single_player.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"

namespace game {

void SinglePlayer::showButtons(bool shoot, bool jump, bool grab) {
    if (shoot && shootbtn) shootbtn->setActive(true);
    if (jump && jumpbtn) jumpbtn->setActive(true);
    if (grab && grabbtn) grabbtn->setActive(true);
}

// The ring over a cooling button drains from full to empty over the cooldown.
bool SinglePlayer::coolRing(float& timer, engine::Image* ring, float seconds) {
    const float dt = engine::Time::deltaTime();
    if (ring) {
        ring->gameObject().setActive(true);
        ring->setFillAmount(ring->fillAmount() - (1.0f / seconds) * dt);
    }
    timer += dt;
    if (timer <= seconds) return false;
    if (ring) {
        ring->gameObject().setActive(false);
        ring->setFillAmount(1.0f);
    }
    timer = 0.0f;
    return true;
}

// The cooldowns start from the clips' events; the buttons never test them, so a move can be
// played again while its ring still shows.
void SinglePlayer::coolDowns() {
    if (diveCooling && coolRing(diveCooldownTimer, DivecircleProg.get(), kMoveCooldown)) diveCooling = false;
    if (spinCooling && coolRing(spinCooldownTimer, SpinCircleProg.get(), kMoveCooldown)) spinCooling = false;
}

void SinglePlayer::grabStep() {
    if (const grab* area = grabArea(); area && area->boxdisabled) {
        showButtons(true, true, true);
        grabbedsbCol = false;
    }
    if (grabReady && grabbedsbCol) {
        if (shootbtn) shootbtn->setActive(false);
        if (jumpbtn) jumpbtn->setActive(false);
        if (body) body->setVelocity({0.0f, 0.0f});
        // Only the automatic kick clears the hold time: a hold ended otherwise counts toward
        // the next one.
        grabHoldTimer += engine::Time::deltaTime();
        if (grabHoldTimer >= kGrabHold) {
            grabReady = false;
            grabHoldTimer = 0.0f;
            fire("PlayerkickOrhead");
        }
    }
    if (!grabReady && coolRing(grabCooldownTimer, grabcircleProg.get(), kGrabCooldown)) grabReady = true;
}

}  // namespace game
