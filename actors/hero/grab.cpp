/*
 * Turns trigger contacts in the grab area into a hold on the hero. The collider's begin and stay
 * contacts reach holdIfGrabbable, which sets the hero's grabbedsbCol, and the end contact clears
 * it. Each frame onUpdate copies the collider's state into boxdisabled, which the hero's walking
 * code reads to stand still while the area is open.
 */
#include "actors/hero/grab.h"

#include "actors/hero/select_character.h"
#include "actors/hero/single_player.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"

#include <array>

namespace game {
namespace {

// A Fat enemy in the second hero's grab area locks its scissor button.
bool locksScissor(std::string_view tag, const SinglePlayer* hero) {
    // Without a hero to ask, the latest pick from the choice panel decides.
    const bool titleHero = hero ? hero->isTitleHero() : selectCharacter::brumkelselected;
    return tag == "Fat" && !titleHero;
}

}  // namespace

SinglePlayer* grab::hero() const {
    if (SinglePlayer* own = gameObject().getComponentInParent<SinglePlayer>()) return own;
    return SinglePlayer::Instance();
}

bool grab::grabbable(std::string_view tag) {
    static constexpr std::array<std::string_view, 5> kTags = {"Thin", "MuzziGreen", "MuzziHell", "MuzziYellow", "Fat"};
    for (auto t : kTags)
        if (t == tag) return true;
    return false;
}

void grab::onStart() {
    hitBox = gameObject().getComponent<engine::BoxCollider>();
    // The scene authors the area enabled, so that it starts closed.
    if (hitBox) hitBox->setEnabled(!hitBox->enabled());
}

void grab::onUpdate() { boxdisabled = !hitBox || !hitBox->enabled(); }

// Runs on stay contacts too, so a flag cleared by the hero's clip is set again while a grabbable
// enemy is still inside.
void grab::holdIfGrabbable(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (!grabbable(tag)) return;
    SinglePlayer* holder = hero();
    if (holder && !holder->grabbedsbCol) holder->grabbedsbCol = true;
    if (locksScissor(tag, holder) && pdscissor) pdscissor->setInteractable(false);
}

void grab::onTriggerEnd(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (!grabbable(tag)) return;
    SinglePlayer* holder = hero();
    if (holder) holder->grabbedsbCol = false;
    if (locksScissor(tag, holder) && pdscissor) pdscissor->setInteractable(true);
}

}  // namespace game
