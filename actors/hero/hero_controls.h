#pragma once
// The keys and the axis one hero reads. The single-player level's hero reads the shared
// "Horizontal" axis and its own keys; where two heroes play on one device each reads its
// player's half of the keyboard, its player's axis (keys, pad and on-screen joystick) and the
// buttons of the gamepad in its player's seat.

#include <string>
#include <vector>

namespace game {

struct HeroControls {
    using Keys = std::vector<std::string>;  // any of them acts
    std::string horizontal = "Horizontal";
    Keys sword{"L"}, grab{"G"}, somersault{"T"}, spin{"P"}, dive{"U"}, shoot{"I"}, jump{"Space"};

    // Player one's (1) or player two's (2) controls on a shared device.
    static HeroControls forPlayer(int player);
    static bool anyDown(const Keys& keys);
};

}  // namespace game
