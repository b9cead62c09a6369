/*
 * Each pass of the loop drains SDL's events, runs one frame of the scene, presents it and waits
 * out the frame cap. Mouse and fingers become numbered pointers for the user interface, while key
 * presses go either to the focused field or to the input state. The time measured over one pass is
 * the step given to the next.
 */
#include "engine/ui/window_loop.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/view.h"
#include "engine/render/window.h"
#include "engine/runner/run_config.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kMaxFrameTime = 0.1f;

// Pointer 0 is the mouse, so fingers start at 1: finger 0 gives 1, finger 5 gives 6. The mask
// keeps 30 bits, so the result stays positive and fits an int.
int fingerPointer(SDL_FingerID finger) { return 1 + static_cast<int>(static_cast<uint64_t>(finger) & 0x3FFFFFFF); }

// Routes one event; returns false when the player closed the game.
bool dispatch(const SDL_Event& e, UiSystem* ui, Vec2& mouse) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats are ignored, or holding the key would keep switching back and forth.
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) Window::toggleFullscreen();
            // Read before editKey, because Return clears the focus and that same press must still
            // count as typing and not reach the game.
            bool editing = ui && ui->focused();
            if (editing && e.type == SDL_KEYDOWN) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) ui->editKey("Backspace");
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) ui->editKey("Return");
            }
            // Typing into a field does not also steer the game; releases always go through.
            if (!editing || e.type == SDL_KEYUP) SdlInput::handle(e);
            return true;
        }
        case SDL_TEXTINPUT:
            if (ui) ui->textInput(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // touches come as fingers
            mouse = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            if (ui) ui->pointerMove(0, mouse);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can report a touch as a mouse button too. Letting it through would press twice
            // for one tap, as pointer 0 and as the finger.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !ui) return true;
            mouse = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                ui->pointerDown(0, mouse);
            } else {
                ui->pointerUp(0, mouse);
            }
            return true;
        case SDL_MOUSEWHEEL:
            // The position comes from the last mouse event, which is why the caller keeps mouse
            // across frames.
            if (ui) ui->scroll(mouse, e.wheel.preciseY);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!ui) return true;
            // The renderer has already mapped fingers onto the logical view, as fractions.
            Vec2 at{e.tfinger.x * View::kWidth, e.tfinger.y * View::kHeight};
            int pointer = fingerPointer(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) ui->pointerDown(pointer, at);
            if (e.type == SDL_FINGERMOTION) ui->pointerMove(pointer, at);
            if (e.type == SDL_FINGERUP) ui->pointerUp(pointer, at);
            return true;
        }
        default:
            SdlInput::handle(e);
            return true;
    }
}

}  // namespace

int runWindowLoop(const RunConfig& config) {
    std::string error;
    if (!Window::open("Game", error)) {
        Log::error("cannot start in a window: " + error + ". Run with --headless where there is no display.");
        return 1;
    }
    SdlInput::start();
    // A scene that is already active is kept. Otherwise the configured scene goes before the
    // manager's first one.
    if (!SceneManager::active()) {
        std::string first = config.scene.empty() ? SceneManager::firstScene() : config.scene;
        if (first.empty() || !SceneManager::load(first)) {
            Log::error("no scene to start with");
            SdlInput::stop();
            Window::close();
            return 1;
        }
    }
    // Text input starts off; the loop turns it on while a field has the focus.
    SDL_StopTextInput();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Nothing has been measured before the first frame, so it assumes 60 frames per second.
    float frameTime = 1.0f / 60.0f;
    Vec2 mouse;
    bool running = true;
    while (running && !SceneManager::quitRequested()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        Input::beginFrame();
        Scene* scene = SceneManager::active();
        // Every scene shown in the window draws, even one with nothing of its own to draw yet.
        UiSystem* ui = scene ? &scene->system<UiSystem>() : nullptr;
        // The queue is drained even after a quit event, and the "&& running" keeps a later event
        // from setting running back to true.
        SDL_Event event;
        while (SDL_PollEvent(&event)) running = dispatch(event, ui, mouse) && running;
        if (!running) break;
        bool wantsText = ui && ui->focused();
        // SDL is called only when the wanted state differs from the current one. A focus change
        // made during runFrame is picked up on the next pass.
        if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
            if (wantsText) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        }

        SceneManager::runFrame(frameTime);
        // Asked for again, since the active scene may have changed during runFrame.
        if (Scene* now = SceneManager::active()) {
            auto cameras = now->system<RenderSystem>().activeCameras();
            if (!cameras.empty()) Audio::setListener(cameras.front()->transform().position().xy());
        }
        Window::present();

        int cap = Window::frameCap();
        if (cap > 0) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
            // With a cap of 60 and 6 ms spent, about 10.7 ms remain and SDL_Delay gets 10, as the
            // fraction is cut off.
            double wait = 1.0 / cap - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the end of one pass to the end of the next, so it includes presenting and
        // the wait above. A pass of 0.25 s is handed on as 0.1 s.
        frameTime = std::clamp(static_cast<float>(static_cast<double>(now - last) / frequency), 0.0f, kMaxFrameTime);
        last = now;
    }
    SdlInput::stop();
    Window::close();
    return 0;
}

}  // namespace engine
