#include "actors/hero/hero_controls.h"

#include "engine/input/gamepads.h"
#include "engine/input/input.h"

namespace game {

// The keyboard's halves, and on a pad: A jumps, X strikes, B grabs, Y shoots, the shoulders spin
// and dive, the d-pad's down somersaults (the stick and the d-pad's sides walk).
HeroControls HeroControls::forPlayer(int player) {
    using B = engine::Gamepads::Button;
    auto pad = [player](B button) { return engine::Gamepads::padKey(player, button); };
    HeroControls c;
    c.horizontal = engine::Input::playerHorizontal(player);
    const bool one = player == 1;
    c.jump = {one ? "W" : "Up", pad(B::A)};
    c.sword = {one ? "F" : "J", pad(B::X)};
    c.grab = {one ? "G" : "K", pad(B::B)};
    c.somersault = {one ? "R" : "U", pad(B::DpadDown)};
    c.spin = {one ? "T" : "I", pad(B::LeftShoulder)};
    c.dive = {one ? "C" : "N", pad(B::RightShoulder)};
    c.shoot = {one ? "V" : "M", pad(B::Y)};
    return c;
}

bool HeroControls::anyDown(const Keys& keys) {
    for (const std::string& key : keys)
        if (engine::Input::keyDown(key)) return true;
    return false;
}

}  // namespace game
