#pragma once
// The "Loading" scene between the menu and a level: loads "GamePlay" in the background and,
// while it waits, shows gameplay tips one after another to Persian players ("ip" is "ir") or
// "Please wait" to everybody else.

#include "engine/core/engine.h"

namespace engine {
class Text;
}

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

}  // namespace game
