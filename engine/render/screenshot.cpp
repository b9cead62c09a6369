#include "engine/render/screenshot.h"

#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/view.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr renderOffscreen(Scene& scene, std::string* error) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, View::kWidth, View::kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        if (error) *error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) {
        if (error) *error = std::string("cannot draw off screen: ") + SDL_GetError();
        return nullptr;
    }
    {
        Painter painter(renderer);
        scene.system<RenderSystem>().draw(painter);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

std::string saveScreenshot(Scene& scene, const std::string& path) {
    std::string error;
    SurfacePtr surface = renderOffscreen(scene, &error);
    if (!surface) return error;
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
    return "";
}

}  // namespace engine
