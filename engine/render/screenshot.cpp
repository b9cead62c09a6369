/*
 * Draws a scene into a surface in memory with SDL's software renderer and saves it as a PNG.
 * saveScreenshot() encodes the image into a string through a custom SDL stream, then passes the
 * bytes to writeWholeFile(); a failure before that returns a message instead.
 */
#include "engine/render/screenshot.h"

#include "engine/core/file_write.h"
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/view.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

// The stream keeps only a pointer, so the string must outlive it.
std::string& bytesOf(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

// An SDL stream that appends what is written to a text in memory, so the PNG's bytes reach the
// file through one write whose every error is seen.
SDL_RWops* memorySink(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(bytesOf(ctx).size()); };
    // Written front to back: only where the end is can be asked.
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(bytesOf(ctx).size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        bytesOf(ctx).append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects, not bytes: size 4 and count 10 append 40 bytes and
        // return 10.
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        // Frees the stream alone; the caller still reads the string afterwards.
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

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
        // The inner block ends the painter, and with it its textures, before the renderer is
        // destroyed.
        Painter painter(renderer);
        scene.system<RenderSystem>().draw(painter);
        // Flushes queued drawing into the surface, which outlives the renderer and is returned.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

std::string saveScreenshot(Scene& scene, const std::string& path) {
    std::string error;
    SurfacePtr surface = renderOffscreen(scene, &error);
    if (!surface) return error;
    std::string png;
    SDL_RWops* sink = memorySink(png);
    // The final 1 makes SDL_image close the sink itself, so it is not closed again here.
    if (!sink || IMG_SavePNG_RW(surface.get(), sink, 1) != 0)
        return "cannot make the screenshot \"" + path + "\": " + IMG_GetError();
    return writeWholeFile(path, png);
}

}  // namespace engine
