/*
 * Drives the menu's panels from one table whose rows give a handler name, target places and
 * durations. The constructor registers a handler for every row, and both these handlers and the
 * start go through run(), which finds the row by name and starts its tweens. A new row in the
 * table is therefore enough to add a handler.
 */
#include "frontend/animate_menu_ui.h"

#include "engine/ui/tween.h"
#include "engine/ui/ui_element.h"
#include "frontend/my_register.h"

#include <string>

namespace game {
namespace {

using A = AnimateMenuUi;

// Opening takes 0.25 s; the account forms close in 0.2 s, the other panels in 0.25 s.
const A::Movement kMovements[] = {
    {"OpenLb", {&A::leaderboard, {0, 0}, 0.25f}, {}},
    {"CloseLb", {&A::leaderboard, {-1000, 0}, 0.25f}, {}},
    {"OpenCoindialog", {&A::coindialog, {55, 0}, 0.25f}, {}},
    {"CloseCoindialog", {&A::coindialog, {55, 500}, 0.25f}, {}},
    {"OpenSignup", {&A::Signup, {0, 40}, 0.25f}, {&A::signupform, {-800, 0}, 0.2f}},
    {"CloseSignup", {&A::Signup, {0, 750}, 0.25f}, {}},
    {"OpenSignupform", {&A::signupform, {-140, 0}, 0.25f}, {}},
    {"CloseSignupform", {&A::signupform, {-800, 0}, 0.2f}, {}},
    {"Openchooseform", {&A::chooseform, {-212, -84}, 0.25f}, {}},
    {"Closechooseform", {&A::chooseform, {-212, 319}, 0.2f}, {}},
    {"OpenLoginform", {&A::loginform, {-3, -70}, 0.25f}, {}, true},
    {"CloseLoginform", {&A::loginform, {-800, -70}, 0.2f}, {}, true},
    {"OpenForgetPassform", {&A::forgetPassform, {-190, -47}, 0.25f}, {}},
    {"CloseForgetPassform", {&A::forgetPassform, {-800, -47}, 0.2f}, {}},
};

// Where the panels that start out of sight are sent when the menu opens.
constexpr std::string_view kClosedAtStart[] = {"CloseLb", "CloseSignup", "CloseSignupform"};

}  // namespace

std::span<const AnimateMenuUi::Movement> AnimateMenuUi::movements() { return kMovements; }

AnimateMenuUi::AnimateMenuUi() {
    // The name is captured as a view of a string literal in the table, so it stays valid for as
    // long as the handler exists.
    for (const Movement& m : kMovements) defineHandler(std::string(m.handler), [this, name = m.handler] { run(name); });
}

bool AnimateMenuUi::run(std::string_view handler) {
    for (const Movement& m : kMovements) {
        if (m.handler != handler) continue;
        // A held movement was still found, so the answer is true although nothing moves.
        if (m.heldBySignout && MyRegister::signoutbool) return true;
        auto& tweens = scene().system<engine::TweenSystem>();
        // Both moves start together: OpenSignup sends one panel to {0, 40} in 0.25 s and the other
        // to {-800, 0} in 0.2 s. Empty moves and unset panels are skipped.
        for (const Move* move : {&m.first, &m.second})
            if (move->panel)
                if (engine::UiElement* panel = (this->*move->panel).get())
                    tweens.moveAnchored(*panel, move->target, engine::TweenOptions(move->seconds));
        return true;
    }
    return false;
}

void AnimateMenuUi::onStart() {
    // These are ordinary tweens, so the panels slide to their closed places and do not jump there.
    for (std::string_view handler : kClosedAtStart) run(handler);
}

}  // namespace game
