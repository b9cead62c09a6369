/*
 * Owns the process's single window together with its SDL renderer and Painter, in one shared
 * state. open builds them in that order and undoes its work on failure; close releases them in
 * reverse and leaves the state ready for another open. Presenting and toggling full screen do
 * nothing while the window is closed. The frame cap is only stored here, and it outlives a close.
 */
#include "engine/render/window.h"

#include "engine/render/painter.h"
#include "engine/render/view.h"

#include <SDL.h>

namespace engine {
namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    bool fullscreen = false;
    int frameCap = 60;
};

WindowState& state() {
    static WindowState s;
    return s;
}

}  // namespace

bool Window::open(const std::string& title, std::string& error) {
    WindowState& s = state();
    if (s.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    // SDL falls back to drivers that show nothing; they count only when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; with the variable unset the same
    // driver is refused.
    if ((driver == "offscreen" || driver == "dummy") && (!requested || driver != requested)) {
        error = "no display to open a window on (neither X11 nor Wayland answered)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, View::kWidth,
                                View::kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        // close copes with this half-built state: it skips the null renderer, destroys the window
        // and gives back the video subsystem.
        close();
        return false;
    }
    SDL_RenderSetLogicalSize(s.renderer, View::kWidth, View::kHeight);
    s.painter = std::make_unique<Painter>(s.renderer);
    return true;
}

void Window::close() {
    WindowState& s = state();
    // The painter was built on the renderer, so it goes first, while that renderer still exists.
    s.painter.reset();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) {
        SDL_DestroyWindow(s.window);
        // SDL counts subsystem starts. Quitting only along with a window keeps a second close from
        // giving back a start that open never made.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    s.renderer = nullptr;
    s.window = nullptr;
    s.fullscreen = false;
}

bool Window::isOpen() { return state().window != nullptr; }
Painter* Window::painter() { return state().painter.get(); }
SDL_Window* Window::sdlWindow() { return state().window; }

void Window::present() {
    if (state().renderer) SDL_RenderPresent(state().renderer);
}

void Window::toggleFullscreen() {
    WindowState& s = state();
    if (!s.window) return;
    s.fullscreen = !s.fullscreen;
    SDL_SetWindowFullscreen(s.window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setFrameCap(int framesPerSecond) { state().frameCap = framesPerSecond > 0 ? framesPerSecond : 0; }
int Window::frameCap() { return state().frameCap; }

}  // namespace engine
