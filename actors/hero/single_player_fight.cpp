// The hero's moves, hurt and death. The handlers are bound by name from the buttons and the
// clips already; the fight gives them their bodies.
#include "actors/hero/single_player.h"

namespace game {

void SinglePlayer::btnsword() {}
void SinglePlayer::btnshoot() {}
void SinglePlayer::btnuse() {}
void SinglePlayer::btndive() {}
void SinglePlayer::btnspin() {}

void SinglePlayer::grabAnim(int) {}
void SinglePlayer::diveAnim(int) {}
void SinglePlayer::SpinAnim(int) {}
void SinglePlayer::ShootingEvent(int) {}
void SinglePlayer::brumdrinkAnim(int) {}
void SinglePlayer::brumSwordsF() {}
void SinglePlayer::brumkicksF() {}
void SinglePlayer::brumspinSF() {}
void SinglePlayer::brumjumpsF() {}
void SinglePlayer::brumWahhhSF() {}
void SinglePlayer::brumYellSF() {}
void SinglePlayer::brumeldeathSf() {}
void SinglePlayer::brumhurtEvent() {}
void SinglePlayer::vibrate() {}

void SinglePlayer::deathStep() {}
void SinglePlayer::coolDowns() {}
void SinglePlayer::grabStep() {}
void SinglePlayer::lowHealthRule() {}

}  // namespace game
