#pragma once
// The game's window: resizable, the logical view scaled to fit it (letterboxed), full screen on
// request (F11 in the window loop), with a frame cap of 60 frames per second by default.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Painter;

class Window {
public:
    // Returns false with a reason when no window can be opened (no display).
    static bool open(const std::string& title, std::string& error);
    static void close();
    static bool isOpen();
    static Painter* painter();  // nullptr while closed
    static SDL_Window* sdlWindow();
    static void present();
    static void toggleFullscreen();

    static void setFrameCap(int framesPerSecond);  // 0 or less: no cap
    static int frameCap();
};

}  // namespace engine
