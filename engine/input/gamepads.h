#pragma once
// Gamepads by connection order. Each pad that connects takes the lowest free seat (1, 2, ...):
// the first is player one's, the second player two's, and one that leaves frees its seat for the
// next pad to connect. Every pad feeds the shared axes "Horizontal" and "Vertical" (source
// "gamepad", the strongest pad counts) and the keys its face buttons stand for (A "Space", B
// "Escape", Start "Return"); a seated pad also feeds its player's axis
// (Input::playerHorizontal(seat)) and holds its buttons as keys of its own, "Pad1A", "Pad2X"...
// (padKey). The window's SDL events arrive here through SdlInput; tests call it directly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A stick position (-32768..32767) and the d-pad as an axis value in -1..1: the d-pad wins,
// and the stick's dead zone counts as 0.
float gamepadAxis(int16_t stick, bool dpadNegative, bool dpadPositive);

class Gamepads {
public:
    enum class Button { A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, DpadLeft, DpadRight, DpadUp, DpadDown };
    static constexpr int kButtons = 12;

    // The seat the pad takes; a pad already connected keeps its seat.
    static int connect(int id);
    // Lets go of the pad's buttons and its share of the axes, and frees its seat.
    static void disconnect(int id);
    static int seatOf(int id);  // 0: not connected
    // The left stick's raw position; y grows downward, as pads report it.
    static void setStick(int id, int16_t x, int16_t y);
    static void setButton(int id, Button button, bool down);
    static void reset();  // no pad connected

    // The key a seated pad's button holds: "Pad" + seat + "A", "B", "X", "Y", "LB", "RB", "Back",
    // "Start", "Left", "Right", "Up", "Down".
    static std::string padKey(int seat, Button button);
    // The button of that name ("A", "LB", "Down"...), as in padKey.
    static std::optional<Button> buttonNamed(std::string_view name);
};

}  // namespace engine
