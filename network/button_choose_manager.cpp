/*
 * Steps an avatar index one place at a time and brings the name, the preview and the arrows into
 * line with it. A step past either end returns before anything changes. Both arrow handlers go
 * through choose, then refresh the arrows.
 */
#include "network/button_choose_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

ButtonChooseManager::ButtonChooseManager() {
    defineHandler("NextAvatar", [this] { NextAvatar(); });
    defineHandler("PrevAvatar", [this] { PrevAvatar(); });
}

void ButtonChooseManager::onStart() {
    if (instance) return;  // a second chooser leaves the first one's choice alone
    instance = this;
    currentAvatar = 0;
    // Set directly and not through choose, so no preview trigger fires at the start.
    SetAvatarTextName(0);
    UpdateArrowButtons();
}

void ButtonChooseManager::NextAvatar() {
    int n = currentAvatar + 1;
    if (n >= maxCharacters) return;
    choose(n);
    currentAvatar = std::min(currentAvatar, maxCharacters - 1);
    UpdateArrowButtons();
}

void ButtonChooseManager::PrevAvatar() {
    int n = currentAvatar - 1;
    if (n < 0) return;
    choose(n);
    currentAvatar = std::max(currentAvatar, 0);
    UpdateArrowButtons();
}

void ButtonChooseManager::choose(int avatar) {
    currentAvatar = avatar;
    SetAvatarTextName(avatar);
    if (charAnim && avatar >= 0 && avatar < kAvatarCount)
        charAnim->setTrigger(kAvatars[static_cast<size_t>(avatar)].previewTrigger);
}

void ButtonChooseManager::SetAvatarTextName(int index) {
    if (index >= 0 && index < kAvatarCount) engine::setText(txtCharName, kAvatars[static_cast<size_t>(index)].name);
}

void ButtonChooseManager::UpdateArrowButtons() {
    // Both arrows are needed: with one missing, the other is left as it is.
    if (!nextButton || !prevButton) return;
    prevButton->setActive(currentAvatar != 0);
    // With two heroes, index 0 shows only the next arrow and index 1 only the previous one.
    nextButton->setActive(currentAvatar == 0 || currentAvatar < maxCharacters - 1);
}

void ButtonChooseManager::describe(nlohmann::json& probe) const { probe["currentAvatar"] = currentAvatar; }

}  // namespace game
