#pragma once
// The "Loading" scene between the menu and a level: loads "GamePlay" in the background and,
// while it waits, shows gameplay tips one after another to Persian players ("ip" is "ir") or
// "Please wait" to everybody else. sequencetxtanim slides a group of texts in one by one.

#include "engine/core/engine.h"

#include <vector>

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class loadingScene : public engine::Component {
public:
    engine::Handle<engine::Text> txtthin;
    engine::Handle<engine::Text> txtmuzzihell;
    engine::Handle<engine::Text> txtselfbox;
    engine::Handle<engine::Text> pleasewaittxt;

    void onStart() override;

private:
    engine::Routine loadLevelScene();
    engine::Routine showTips();
};

// Fires "slideUptxt" on each animator of its object and below, 1.5 s apart, round and round.
class sequencetxtanim : public engine::Component {
public:
    std::vector<engine::Handle<engine::Animator>> textAnimators;

    static constexpr float kSlideSeconds = 1.5f;

    void onStart() override;

private:
    engine::Routine slideTexts();
};

}  // namespace game
