// The hero's touch buttons: each picks the move's trigger and updates a few flags; the move
// itself is the clip. While an enemy is held, sword, dive and spin become combo moves.
#include "actors/hero/single_player.h"

#include "engine/platform/device.h"
#include "services/sound_setting.h"

namespace game {

void SinglePlayer::comboMove(const char* trigger, int points) {
    fire(trigger);
    comboCount += points;
    grabbedsbCol = false;
    grabReady = false;  // the cooldown starts in this frame's grab step
}

void SinglePlayer::btnsword() {
    if (!grabbedsbCol) return fire("PlayerSimpleAttack");
    comboMove("PlayerkickOrhead", 1);  // kick or head-butt
}

void SinglePlayer::btndive() {
    if (!grabbedsbCol) return fire("PlayerDive");
    comboMove("PlayerDoubleAttack", 2);
    startRoutine(SlapRoutine());
    vibrate();
}

void SinglePlayer::btnspin() {
    if (!grabbedsbCol) return fire("PlayerSpin");
    comboMove("SomersaultScissor", 0);
}

void SinglePlayer::btnshoot() {
    if (grabbedsbCol) return;
    if (BulletPref && BulletPref->activeInHierarchy()) return;  // a stone is still on its way
    fire("PlayerShoots");
}

void SinglePlayer::btnuse() {
    // A dead hero drinks nothing: back above 0 health it would never reach the game-over panel
    // while every other input is dead.
    if (brumkelisdead) return;
    if (drinkbool) return drink();
    if (!grabbedsbCol && grabReady) fire("Playergrabs");
}

// The heal comes with the press, not with the clip: every press while the bottle is at hand
// heals again.
void SinglePlayer::drink() {
    if (brumhand) brumhand->setActive(false);
    fire("drinkinglife");
    healthstat.setCurrentVal(healthstat.CurrentVal() + kHeal);
}

void SinglePlayer::vibrate() {
    if (services::soundOn()) engine::Device::vibrate();
}

}  // namespace game
