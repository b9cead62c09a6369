#pragma once
// Player input as the game reads it: keys by name (down this frame, held, up this frame)
// and named axes in -1..1. The window's event loop, gamepads, on-screen controls and the
// headless runner's script all feed the same state.

#include <map>
#include <set>
#include <string>

namespace engine {

class Input {
public:
    // --- what the game reads ---
    static bool keyDown(const std::string& key);  // went down this frame
    static bool key(const std::string& key);      // held
    static bool keyUp(const std::string& key);    // went up this frame
    static float axis(const std::string& name);   // -1..1, 0 when nothing feeds it

    // Players sharing one device each have a horizontal axis of their own: "Horizontal1" and
    // "Horizontal2".
    static constexpr int kPlayers = 2;
    static std::string playerHorizontal(int player);

    // --- what the sources write ---
    static void pressKey(const std::string& key);    // down now, held until released
    static void releaseKey(const std::string& key);
    static void tapKey(const std::string& key);      // down this frame, up the next
    // A source's contribution to an axis ("keys", "gamepad", "joystick", "script").
    // The axis reads the contribution with the largest magnitude.
    static void setAxis(const std::string& name, const std::string& source, float value);

    // Called once at the start of every frame, before the sources write: ends the
    // "this frame" edges of the last frame.
    static void beginFrame();
    static void reset();

    // Key names: "A".."Z", "0".."9", "Space", "Left", "Right", "Up", "Down", "Escape" (also the
    // back key), "Return", "Backspace", "Tab", "F1".."F12".
    // Held keys feed the axes (source "keys"): "Horizontal" from Left/Right and A/D, "Vertical"
    // from Down/Up and S/W; the keyboard's halves feed the players' axes, player one's from A/D,
    // player two's from Left/Right. Gamepads write source "gamepad" (gamepads.h), the on-screen
    // joystick "joystick".
};

}  // namespace engine
