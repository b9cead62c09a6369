#pragma once
// Pixels of the engine's own screen layers: colours as a screenshot holds them, and reading
// back a PNG that a headless run wrote.

#include "render_fixture.h"

#include <SDL_image.h>

#include <cmath>
#include <string>

namespace overlaytest {

inline rendertest::Rgb rgb(engine::Color c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

struct Png {
    explicit Png(const std::string& path) : surface(IMG_Load(path.c_str())) {}
    ~Png() { SDL_FreeSurface(surface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    rendertest::Rgb at(int x, int y) const { return rendertest::pixel(surface, x, y); }
    SDL_Surface* surface;
};

// How many pixels of the box differ between two pictures of the same size.
inline int differing(SDL_Surface* a, SDL_Surface* b, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!(rendertest::pixel(a, x, y) == rendertest::pixel(b, x, y))) ++count;
    return count;
}

}  // namespace overlaytest
