#include "engine/input/sdl_input.h"

#include "engine/core/math.h"
#include "engine/input/input.h"

#include <SDL.h>

#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.25f;

std::map<SDL_JoystickID, SDL_GameController*>& controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> open;
    return open;
}

void openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    auto& open = controllers();
    if (open.count(id)) {
        SDL_GameControllerClose(controller);  // already open (added twice at start-up)
        return;
    }
    open[id] = controller;
}

// Every controller's contribution; the strongest one counts.
void updateAxes() {
    float h = 0, v = 0;
    for (auto& [id, c] : controllers()) {
        auto button = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
        float ch = gamepadAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                               button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
        // Stick y grows downward; the axis grows upward.
        int16_t rawY = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
        float cv = gamepadAxis(static_cast<int16_t>(rawY == -32768 ? 32767 : -rawY),
                               button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), button(SDL_CONTROLLER_BUTTON_DPAD_UP));
        if (std::fabs(ch) > std::fabs(h)) h = ch;
        if (std::fabs(cv) > std::fabs(v)) v = cv;
    }
    Input::setAxis("Horizontal", "gamepad", h);
    Input::setAxis("Vertical", "gamepad", v);
}

// Face buttons stand for the keys most games here read.
const char* buttonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Space";
        case SDL_CONTROLLER_BUTTON_B: return "Escape";
        case SDL_CONTROLLER_BUTTON_START: return "Return";
        default: return nullptr;
    }
}

}  // namespace

std::string keyNameFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        std::string name = "F";  // appended, not concatenated: GCC 12 warns wrongly on "F" + string
        name += std::to_string(1 + (key - SDLK_F1));
        return name;
    }
    switch (key) {
        case SDLK_KP_0: return "0";
        case SDLK_SPACE: return "Space";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "Escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_TAB: return "Tab";
        default: return "";
    }
}

float gamepadAxis(int16_t stick, bool dpadNegative, bool dpadPositive) {
    if (dpadNegative != dpadPositive) return dpadPositive ? 1.0f : -1.0f;
    float v = static_cast<float>(stick) / 32767.0f;
    v = math::clamp(v, -1.0f, 1.0f);
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    // Rescaled so that the value starts from 0 at the edge of the dead zone.
    return math::sign(v) * (std::fabs(v) - kStickDeadZone) / (1.0f - kStickDeadZone);
}

void SdlInput::start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // the keyboard still works
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

void SdlInput::stop() {
    for (auto& [id, c] : controllers()) SDL_GameControllerClose(c);
    controllers().clear();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return true;
            std::string name = keyNameFor(event.key.keysym.sym);
            if (name.empty()) return true;
            if (event.type == SDL_KEYDOWN) {
                Input::pressKey(name);
            } else {
                Input::releaseKey(name);
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            openController(event.cdevice.which);
            updateAxes();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto& open = controllers();
            if (auto it = open.find(event.cdevice.which); it != open.end()) {
                SDL_GameControllerClose(it->second);
                open.erase(it);
            }
            updateAxes();
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            updateAxes();
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* key = buttonKey(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                    Input::pressKey(key);
                } else {
                    Input::releaseKey(key);
                }
            }
            updateAxes();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
