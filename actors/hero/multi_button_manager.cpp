/*
 * Maps named touch-button handlers to boolean latches through one table. The constructor registers
 * a handler for each row and describe reports the same rows, so the table decides both what can be
 * pressed and what is probed.
 */
#include "actors/hero/multi_button_manager.h"

#include <nlohmann/json.hpp>

#include <array>

namespace game {

namespace {

// Each button's handler name and the latch it sets.
struct ButtonLatch {
    const char* handler;
    // The key under which describe reports the latch, not always the handler's name with another
    // ending.
    const char* latchName;
    bool multiButtonManager::*latch;
};

constexpr std::array kButtonLatches = {
    ButtonLatch{"playersimpleAttackbtn", "SimpleAttackbool", &multiButtonManager::SimpleAttackbool},
    ButtonLatch{"playershootsbtn", "playershootsbool", &multiButtonManager::playershootsbool},
    ButtonLatch{"playerspinbtn", "playerspinbool", &multiButtonManager::playerspinbool},
    ButtonLatch{"playerdivebtn", "playerdivebool", &multiButtonManager::playerdivebool},
    ButtonLatch{"playerusesbtn", "playerusebool", &multiButtonManager::playerusebool},
    ButtonLatch{"playerjumpbtn", "playerJumpbool", &multiButtonManager::playerJumpbool},
};

}  // namespace

multiButtonManager::multiButtonManager() {
    // The lambda copies the member pointer and applies it to this component when the button is
    // pressed.
    for (const ButtonLatch& button : kButtonLatches)
        defineHandler(button.handler, [this, latch = button.latch] { this->*latch = true; });
}

void multiButtonManager::describe(nlohmann::json& probe) const {
    for (const ButtonLatch& button : kButtonLatches) probe[button.latchName] = this->*button.latch;
}

}  // namespace game
