#pragma once
// The lobby's hero choice: which of the two heroes the player brings into the match (the avatar
// that JOIN_GAME carries), with its name, its preview and the two arrows.

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "network/avatars.h"

namespace game {

class ButtonChooseManager : public engine::Component {
public:
    static inline engine::Handle<ButtonChooseManager> instance;

    engine::Handle<engine::Animator> charAnim;
    int maxCharacters = kAvatarCount;
    engine::Handle<engine::Text> txtCharName;
    engine::Handle<engine::GameObject> nextButton, prevButton;
    int currentAvatar = 0;

    ButtonChooseManager();

    void NextAvatar();
    void PrevAvatar();
    void SetAvatarTextName(int index);
    void UpdateArrowButtons();

    void onStart() override;
    void describe(nlohmann::json& probe) const override;

private:
    void choose(int avatar);
};

}  // namespace game
