/*
 * Keeps the connected pads by id and turns their stick and button states into Input keys and axes.
 * A pad must be connected first, since setStick() and setButton() ignore an unknown id. Both store
 * the new state and then recompute the axes from all pads, so Input gets whole values, not
 * differences. Seats decide which player's axis and which key names a pad drives.
 */
#include "engine/input/gamepads.h"

#include "engine/core/math.h"
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

// A share of full deflection: raw values up to 8191 count as rest.
constexpr float kStickDeadZone = 0.25f;
// Indexed by the value of Button, so the order must match the enum. padKey() and buttonNamed()
// both use these names.
constexpr std::array<std::string_view, Gamepads::kButtons> kButtonNames = {
    "A", "B", "X", "Y", "LB", "RB", "Back", "Start", "Left", "Right", "Up", "Down"};

struct Pad {
    int seat = 0;
    int16_t stickX = 0, stickY = 0;
    std::array<bool, Gamepads::kButtons> held{};
    bool holds(Gamepads::Button b) const { return held[static_cast<size_t>(b)]; }
};

std::map<int, Pad>& pads() {
    static std::map<int, Pad> connected;
    return connected;
}

// Keys every pad's face buttons stand for, seat or none.
const char* sharedKey(Gamepads::Button button) {
    switch (button) {
        case Gamepads::Button::A: return "Space";
        case Gamepads::Button::B: return "Escape";
        case Gamepads::Button::Start: return "Return";
        default: return nullptr;
    }
}

float horizontalOf(const Pad& pad) {
    return gamepadAxis(pad.stickX, pad.holds(Gamepads::Button::DpadLeft), pad.holds(Gamepads::Button::DpadRight));
}

float verticalOf(const Pad& pad) {
    // Stick y grows downward; the axis grows upward.
    const int16_t up = static_cast<int16_t>(pad.stickY == -32768 ? 32767 : -pad.stickY);
    // A raw -32768 was turned into 32767 above, as 32768 does not fit in int16_t.
    return gamepadAxis(up, pad.holds(Gamepads::Button::DpadDown), pad.holds(Gamepads::Button::DpadUp));
}

// The shared axes from the strongest pad, each player's from its own seat's pad.
void updateAxes() {
    float h = 0, v = 0;
    std::map<int, float> bySeat;
    for (auto& [id, pad] : pads()) {
        const float ph = horizontalOf(pad), pv = verticalOf(pad);
        // The strict comparison lets the lowest id win a tie: with pads at 1 and -1, the one met
        // first in the map counts.
        if (std::fabs(ph) > std::fabs(h)) h = ph;
        if (std::fabs(pv) > std::fabs(v)) v = pv;
        bySeat[pad.seat] = ph;
    }
    Input::setAxis("Horizontal", "gamepad", h);
    Input::setAxis("Vertical", "gamepad", v);
    // Seats without a pad are written as 0, which clears the share of a pad that has left. Seats
    // above kPlayers reach only the shared axes.
    for (int seat = 1; seat <= Input::kPlayers; ++seat)
        Input::setAxis(Input::playerHorizontal(seat), "gamepad", bySeat.count(seat) ? bySeat[seat] : 0.0f);
}

void holdKey(const std::string& key, bool down) {
    if (down) Input::pressKey(key);
    else Input::releaseKey(key);
}

}  // namespace

float gamepadAxis(int16_t stick, bool dpadNegative, bool dpadPositive) {
    // Both directions held at once cancel out, and the stick decides.
    if (dpadNegative != dpadPositive) return dpadPositive ? 1.0f : -1.0f;
    float v = static_cast<float>(stick) / 32767.0f;
    // Needed for -32768, which divides to slightly below -1.
    v = math::clamp(v, -1.0f, 1.0f);
    // Past the dead zone 0.25..1 is stretched to 0..1: 0.625 gives 0.375 / 0.75 = 0.5.
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    // Rescaled so that the value starts from 0 at the edge of the dead zone.
    return math::sign(v) * (std::fabs(v) - kStickDeadZone) / (1.0f - kStickDeadZone);
}

int Gamepads::connect(int id) {
    auto& all = pads();
    if (auto it = all.find(id); it != all.end()) return it->second.seat;
    // Tries seats upward from 1; with 1 and 3 taken the new pad gets 2.
    int seat = 1;
    while (std::any_of(all.begin(), all.end(), [&](const auto& entry) { return entry.second.seat == seat; })) ++seat;
    all[id].seat = seat;
    return seat;
}

void Gamepads::disconnect(int id) {
    auto& all = pads();
    auto it = all.find(id);
    if (it == all.end()) return;
    // Buttons are released while the pad is still in the map, because setButton() looks up its
    // seat there; erasing first would leave the keys held.
    for (int b = 0; b < kButtons; ++b)
        if (it->second.held[static_cast<size_t>(b)]) setButton(id, static_cast<Button>(b), false);
    all.erase(it);
    // Runs after the erase, so the pad's stick no longer counts.
    updateAxes();
}

int Gamepads::seatOf(int id) {
    auto it = pads().find(id);
    return it == pads().end() ? 0 : it->second.seat;
}

void Gamepads::setStick(int id, int16_t x, int16_t y) {
    auto it = pads().find(id);
    if (it == pads().end()) return;
    it->second.stickX = x;
    it->second.stickY = y;
    updateAxes();
}

void Gamepads::setButton(int id, Button button, bool down) {
    auto it = pads().find(id);
    if (it == pads().end()) return;
    bool& held = it->second.held[static_cast<size_t>(button)];
    // A repeated report of the same state stops here, so a key is pressed or released only on a
    // change.
    if (held == down) return;
    held = down;
    // A button may hold two keys: A on seat 1 holds "Space" and "Pad1A".
    if (const char* key = sharedKey(button)) holdKey(key, down);
    holdKey(padKey(it->second.seat, button), down);
    updateAxes();
}

// Empties only the map; unlike disconnect(), it sends nothing to Input.
void Gamepads::reset() { pads().clear(); }

std::string Gamepads::padKey(int seat, Button button) {
    std::string key = "Pad" + std::to_string(seat);
    key += kButtonNames[static_cast<size_t>(button)];
    return key;
}

std::optional<Gamepads::Button> Gamepads::buttonNamed(std::string_view name) {
    // The match is exact, case included: "LB" is found, "lb" gives nothing.
    for (size_t b = 0; b < kButtonNames.size(); ++b)
        if (name == kButtonNames[b]) return static_cast<Button>(b);
    return std::nullopt;
}

}  // namespace engine
