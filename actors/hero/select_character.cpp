/*
 * Records which hero was picked and switches the scene objects to match. Both pick handlers set
 * the flags, start showChosenHero to swap the two heroes' objects, then trade the choice panel for
 * the wave display.
 */
#include "actors/hero/select_character.h"

namespace game {
using engine::show;

selectCharacter::selectCharacter() {
    defineHandler("SelectBrumkel", [this] { SelectBrumkel(); });
    defineHandler("SelectPesadaiee", [this] { SelectPesadaiee(); });
}

// PlayerSelected is static and outlives a level, so it is cleared at creation already, before any
// start code of this component runs.
void selectCharacter::onCreate() { PlayerSelected = false; }

void selectCharacter::onStart() {
    PlayerSelected = false;
    show(brumkelbtns, false);
    show(Pdaieebtns, false);
    show(displayWave, false);
}

void selectCharacter::SelectBrumkel() {
    brumkelselected = true;
    PlayerSelected = true;
    startRoutine(showChosenHero());
    show(selectcharPanel, false);
    show(displayWave, true);
}

void selectCharacter::SelectPesadaiee() {
    // The flags are written before the routine starts, because showChosenHero picks its branches
    // from them.
    pesadaieeChosen = true;
    brumkelselected = false;
    PlayerSelected = true;
    startRoutine(showChosenHero());
    show(displayWave, true);
    show(selectcharPanel, false);
}

engine::Routine selectCharacter::showChosenHero() {
    if (brumkelselected) {
        show(brumkelPref, true);
        show(brumkelIcon, true);
        show(brumcamera, true);
        show(brumkelbtns, true);
        show(PdaieePref, false);
        show(PdaieeIcon, false);
        show(Pdaieebtns, false);
        show(pdcamera, false);
    }
    if (pesadaieeChosen) {
        show(PdaieePref, true);
        show(pdcamera, true);
        show(Pdaieebtns, true);
        show(PdaieeIcon, true);
        show(brumkelIcon, false);
        show(brumkelPref, false);
        show(brumkelbtns, false);
        show(brumcamera, false);
    }
    // Nothing follows this wait; it makes the function a coroutine, as its Routine return type
    // needs.
    co_await engine::nextFrame();
}

}  // namespace game
