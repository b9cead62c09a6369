// What the hero's clips call back at their chosen frames: the motion of the lunge and the
// dive, the cooldown starts, the shot with its stones, the drink's moments and the sounds.
// Arguments a handler does not list do nothing.
#include "actors/enemies/bullet.h"
#include "actors/hero/single_player.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigidbody.h"

namespace game {

void SinglePlayer::setVelocityX(float vx) {
    if (body) body->setVelocity({vx, body->velocity().y});
}

void SinglePlayer::play(const std::string& clip, float volume) const {
    engine::Audio::playClipAt(clip, transform().position(), volume);
}

void SinglePlayer::grabAnim(int grab) {
    switch (grab) {
        // The lunge goes the way the hero faces: -4 when facing left, 4 when facing right.
        case 0: setVelocityX(brumfacingLeft ? -kLunge : kLunge); break;
        case 1:
            // Ends the hold from the hero's side; a grabbable enemy still inside the area sets the
            // flag again at its next stay contact.
            grabbedsbCol = false;
            showButtons(true, true, true);
            break;
        case 2:
            // Drops a trigger that is still pending, so a press made during the clip does not
            // start it again.
            if (anim) anim->resetTrigger("Playergrabs");
            break;
        default: break;
    }
}

// The clip calls this with 1 to start the dash at speed 30 and with 2 to stop it. Value 0 only
// marks the cooldown as started and leaves the motion alone.
void SinglePlayer::diveAnim(int diveval) {
    switch (diveval) {
        case 0: diveCooling = true; break;
        case 1:
            play(brumdivesf, 0.75f);
            setVelocityX(brumfacingLeft ? -kDiveDash : kDiveDash);
            break;
        case 2: setVelocityX(0.0f); break;
        default: break;
    }
}

void SinglePlayer::SpinAnim(int Spinval) {
    if (Spinval == 0) spinCooling = true;
}

void SinglePlayer::ShootingEvent(int value) {
    // Applies to whatever value the clip sends: the game drops to half speed and the body stops,
    // even when no sound or shot follows.
    engine::Time::setTimeScale(kShotTimeScale);
    if (body) body->setVelocity({0.0f, 0.0f});
    if (value == 0) play(brumholdpalakhmoon, 0.75f);
    if (value == 1) startRoutine(ShootRoutine());
}

void SinglePlayer::fireStone(engine::Vec2 direction) {
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    engine::GameObject* stone = pool ? pool->GetPooledObject("bullet") : nullptr;
    if (!stone) return;  // no free stone: nothing flies, the last one stays the last
    lastBullet = stone;
    // Placed before it is activated, so the stone does not show for a moment where it was last
    // used. Without a stone point it starts at the hero's own position.
    stone->transform().setPosition(Shootingpos ? Shootingpos->transform().position() : transform().position());
    stone->setActive(true);
    if (auto* flight = stone->getComponent<Bullet>()) flight->Initialize(direction);
}

engine::Routine SinglePlayer::ShootRoutine() {
    const engine::Vec2 direction{brumfacingLeft ? -1.0f : 1.0f, 0.0f};
    if (isTitleHero()) {
        play(brumbulletsf, 1.0f);
        fireStone(direction);
        co_return;
    }
    // The second hero's burst keeps the first direction, however the hero turns meanwhile.
    for (int i = 0; i < kBurstStones; ++i) {
        fireStone(direction);
        play(brumbulletsf, 1.0f);
        // The stones leave after waits of 0, 0.1 and 0.2 s; the wait after the third only delays
        // the end of the routine.
        co_await engine::waitSeconds(kBurstGap);
    }
}

// Below 4 combo points it ends at once and keeps them. From 4 on, the slap appears after 0.3 s and
// the points go to 0 another 3 s later, including those scored meanwhile and even when the pool
// had no slap to give.
engine::Routine SinglePlayer::SlapRoutine() {
    if (comboCount < kSlapThreshold) co_return;
    co_await engine::waitSeconds(kSlapDelay);
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    if (engine::GameObject* slap = pool ? pool->GetPooledObject("shapalagh") : nullptr) {
        slap->transform().setPosition(transform().position());
        slap->setActive(true);
    }
    co_await engine::waitSeconds(kSlapReset);
    comboCount = 0;
}

void SinglePlayer::brumdrinkAnim(int drink) {
    switch (drink) {
        case 0:
            // Another drink needs a new bottle contact to set drinkbool again. The drank flag is
            // the message to the bottles: the first active one to update hides itself and clears
            // it.
            drinkbool = false;
            drank = true;
            break;
        case 1: play(brumopenbottlesf, 1.0f); break;
        case 2: play(brumslurpingSf, 1.0f); break;
        default: break;
    }
}

void SinglePlayer::brumSwordsF() { play(brumswordsf, 0.75f); }
void SinglePlayer::brumkicksF() { play(brumkicksf, 0.75f); }
void SinglePlayer::brumspinSF() { play(brumspinsf, 0.75f); }
void SinglePlayer::brumjumpsF() { play(brumjumpsf, 0.75f); }
void SinglePlayer::brumWahhhSF() { play(brumwaaaahSf, 0.75f); }
// Plays the brumHardHit clip, at full volume like the death sound, while the other sounds in this
// group use 0.75.
void SinglePlayer::brumYellSF() { play(brumHardHit, 1.0f); }
void SinglePlayer::brumeldeathSf() { play(brumdeathssf, 1.0f); }

}  // namespace game
