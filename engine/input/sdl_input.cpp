/*
 * Translates SDL events into calls on Input and Gamepads. Key events become engine key names and
 * then presses or releases; controller events go to Gamepads under the controller's instance id.
 * The map of open controllers is shared by opening, closing and stick reading, and it owns the SDL
 * handles until closeController or stop releases them. start opens what is already plugged in, and
 * handle follows later arrivals and removals.
 */
#include "engine/input/sdl_input.h"

#include "engine/input/input.h"

#include <SDL.h>

#include <map>
#include <optional>

namespace engine {
namespace {

// Keyed by instance id, which stays with a controller while it is connected; a device index can
// shift when others come or go.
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
        // SDL counts opens of the same controller, so this close gives back the extra reference
        // and leaves the stored handle usable.
        SDL_GameControllerClose(controller);  // already open (added twice at start-up)
        return;
    }
    open[id] = controller;
    Gamepads::connect(id);
}

void closeController(SDL_JoystickID id) {
    auto& open = controllers();
    if (auto it = open.find(id); it != open.end()) {
        SDL_GameControllerClose(it->second);
        open.erase(it);
    }
    // Runs even when the id was not in the map, so Gamepads hears of each removal.
    Gamepads::disconnect(id);
}

std::optional<Gamepads::Button> buttonOf(Uint8 button) {
    using B = Gamepads::Button;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return B::A;
        case SDL_CONTROLLER_BUTTON_B: return B::B;
        case SDL_CONTROLLER_BUTTON_X: return B::X;
        case SDL_CONTROLLER_BUTTON_Y: return B::Y;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return B::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return B::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK: return B::Back;
        case SDL_CONTROLLER_BUTTON_START: return B::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return B::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return B::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return B::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return B::DpadDown;
        default: return std::nullopt;
    }
}

// Either axis event leads here and both axes are read afresh, because setStick takes the stick as
// a pair. An id without an open controller is ignored.
void readStick(SDL_JoystickID id) {
    auto it = controllers().find(id);
    if (it == controllers().end()) return;
    Gamepads::setStick(id, SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTY));
}

}  // namespace

std::string keyNameFor(SDL_Keycode key) {
    // SDL letter and digit keycodes are consecutive, so the offset picks the character: SDLK_d -
    // SDLK_a is 3, and 'A' + 3 is 'D'.
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    // Keypad 0 comes after keypad 9 in SDL's keycodes, so it does not fit this range and has its
    // own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        std::string name = "F";  // appended, not concatenated: GCC 12 warns wrongly on "F" + string
        // F10 is 9 past F1, which gives "F10".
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

void SdlInput::start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // the keyboard still works
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

void SdlInput::stop() {
    // Handles are closed while the subsystem is still up, and the map is cleared after the loop so
    // that nothing is erased during iteration.
    for (auto& [id, c] : controllers()) {
        SDL_GameControllerClose(c);
        Gamepads::disconnect(id);
    }
    controllers().clear();
    // start may have failed to bring the subsystem up, in which case there is nothing to quit.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat counts as handled but is not passed on; after a tap's release or
            // Input::reset it would otherwise press the key again.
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
        // For this event "which" is a device index, as openController expects; in the other
        // controller events it is an instance id.
        case SDL_CONTROLLERDEVICEADDED:
            openController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            readStick(event.caxis.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Buttons without an engine counterpart are dropped, yet the event is still reported
            // as handled.
            if (auto button = buttonOf(event.cbutton.button))
                Gamepads::setButton(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
