/*
 * Keeps one shared input state that sources write and the game reads. pressKey and releaseKey
 * change the held set, record this frame's edges and then recompute the keyboard's axis values
 * from whatever is held. axis() merges the values stored per source. beginFrame has to run before
 * the sources write, since it drops the old edges and turns earlier taps into releases.
 */
#include "engine/input/input.h"

#include "engine/input/gamepads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct InputState {
    std::set<std::string> held;
    std::set<std::string> down;
    std::set<std::string> up;
    std::set<std::string> tapped;  // to release at the next frame
    std::map<std::string, std::map<std::string, float>> axes;
};

InputState& state() {
    static InputState s;
    return s;
}

// The keyboard's share of the movement axes: arrows, and A/D (W/S), whoever pressed them; each
// player's axis from its half of the keyboard.
void updateKeyAxes() {
    InputState& s = state();
    auto held = [&](const char* a, const char* b) { return s.held.count(a) > 0 || s.held.count(b) > 0; };
    auto between = [&](const char* minus, const char* plus) {
        return (s.held.count(plus) ? 1.0f : 0.0f) - (s.held.count(minus) ? 1.0f : 0.0f);
    };
    // Opposite directions cancel: Right and A held together give 1 - 1 = 0, while Right and D
    // together still give 1.
    float h = (held("Right", "D") ? 1.0f : 0.0f) - (held("Left", "A") ? 1.0f : 0.0f);
    float v = (held("Up", "W") ? 1.0f : 0.0f) - (held("Down", "S") ? 1.0f : 0.0f);
    s.axes["Horizontal"]["keys"] = h;
    s.axes["Vertical"]["keys"] = v;
    s.axes[Input::playerHorizontal(1)]["keys"] = between("A", "D");
    s.axes[Input::playerHorizontal(2)]["keys"] = between("Left", "Right");
}

}  // namespace

bool Input::keyDown(const std::string& key) { return state().down.count(key) > 0; }
bool Input::key(const std::string& key) { return state().held.count(key) > 0; }
bool Input::keyUp(const std::string& key) { return state().up.count(key) > 0; }

float Input::axis(const std::string& name) {
    auto it = state().axes.find(name);
    if (it == state().axes.end()) return 0.0f;
    float best = 0.0f;
    // On equal magnitudes the first source in map order wins: "gamepad" at 1 and "keys" at -1 read
    // as 1.
    for (auto& [source, value] : it->second)
        if (std::fabs(value) > std::fabs(best)) best = value;
    return std::clamp(best, -1.0f, 1.0f);
}

void Input::pressKey(const std::string& key) {
    InputState& s = state();
    // A down edge needs a key that was not held yet, so a repeated press adds none.
    if (s.held.insert(key).second) s.down.insert(key);
    updateKeyAxes();
}

void Input::releaseKey(const std::string& key) {
    InputState& s = state();
    if (s.held.erase(key)) s.up.insert(key);
    updateKeyAxes();
}

void Input::tapKey(const std::string& key) {
    pressKey(key);
    state().tapped.insert(key);
}

void Input::setAxis(const std::string& name, const std::string& source, float value) {
    // std::clamp would let NaN through, so non-finite values become 0 first.
    if (!std::isfinite(value)) value = 0.0f;
    state().axes[name][source] = std::clamp(value, -1.0f, 1.0f);
}

void Input::beginFrame() {
    InputState& s = state();
    s.down.clear();
    s.up.clear();
    auto tapped = std::move(s.tapped);
    s.tapped.clear();
    // Has to follow the clears: releaseKey records an up edge that belongs to the new frame.
    for (auto& key : tapped) releaseKey(key);
}

std::string Input::playerHorizontal(int player) { return "Horizontal" + std::to_string(player); }

void Input::reset() {
    state() = InputState{};
    Gamepads::reset();
}

}  // namespace engine
