#pragma once
// The menu's sliding panels: each handler moves one panel (OpenSignup two) from where it is to
// a fixed place with the default easing. At the start the leaderboard, the account panel and
// the sign-up form go to their closed places. The log-in form stays put while the sign-out
// question shows (MyRegister::signoutbool).

#include "engine/core/engine.h"

#include <span>
#include <string_view>

namespace engine {
class UiElement;
}

namespace game {

class AnimateMenuUi : public engine::Component {
public:
    engine::Handle<engine::UiElement> leaderboard;
    engine::Handle<engine::UiElement> coindialog;
    engine::Handle<engine::UiElement> Signup;  // the account panel
    engine::Handle<engine::UiElement> chooseform;
    engine::Handle<engine::UiElement> signupform;
    engine::Handle<engine::UiElement> loginform;
    engine::Handle<engine::UiElement> forgetPassform;

    // One panel moved to a target (anchored position) in a number of seconds.
    struct Move {
        engine::Handle<engine::UiElement> AnimateMenuUi::*panel = nullptr;
        engine::Vec2 target;
        float seconds = 0;
    };
    // A handler and its moves, in order; `heldBySignout`: nothing moves while signoutbool is set.
    struct Movement {
        std::string_view handler;
        Move first;
        Move second;  // panel nullptr: none
        bool heldBySignout = false;
    };
    static std::span<const Movement> movements();

    AnimateMenuUi();

    // Runs the named movement; false for a name that is none of them.
    bool run(std::string_view handler);

    void onStart() override;
};

}  // namespace game
