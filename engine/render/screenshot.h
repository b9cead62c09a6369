#pragma once
// Off-screen pictures of a scene, drawn by SDL's software renderer exactly as the window would
// show the logical view: used by headless runs (--screenshot FRAME:FILE) and by tests.

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Scene;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The scene as the player would see it now, in an RGBA surface of the logical view's size.
// Empty (with the reason in error) when the surface cannot be made.
SurfacePtr renderOffscreen(Scene& scene, std::string* error = nullptr);

// Writes that picture as a PNG file. Returns "" or the reason it failed.
std::string saveScreenshot(Scene& scene, const std::string& path);

}  // namespace engine
