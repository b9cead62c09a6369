// What touches the hero: recognised by the other object's tag.
#include "actors/hero/single_player.h"

#include "engine/physics/collider.h"

namespace game {
namespace {

bool tagged(const engine::Collider& other, std::string_view tag) { return other.gameObject().compareTag(tag); }

}  // namespace

// Upground is left to the stay handler. The trampoline contact only sets a flag, which
// BounceOnTrampoline uses up in the next frame.
void SinglePlayer::onTriggerBegin(engine::Collider& other) {
    // A hero holding an enemy is untouchable.
    if (grabbedsbCol) return;
    if (tagged(other, "lifebottle")) {
        drinkbool = true;
        if (brumhand) brumhand->setActive(true);
    } else if (tagged(other, "Trampoline")) {
        onTrampoline = true;
    }
}

// Has no check for a held enemy, so a bottle first touched during a hold is still noticed here.
void SinglePlayer::onTriggerStay(engine::Collider& other) {
    if (tagged(other, "lifebottle")) {
        drinkbool = true;
        if (brumhand) brumhand->setActive(true);
    } else if (tagged(other, "Upground")) {
        brumUpground = true;
    }
}

void SinglePlayer::onTriggerEnd(engine::Collider& other) {
    if (tagged(other, "lifebottle")) {
        drinkbool = false;
        if (brumhand) brumhand->setActive(false);
    } else if (tagged(other, "Trampoline")) {
        // Leaving before the next frame's update cancels the bounce.
        onTrampoline = false;
    } else if (tagged(other, "Upground")) {
        // These flags are cleared during a hold as well, so none stays set after the contact ends.
        brumUpground = false;
    }
}

}  // namespace game
