#pragma once
// A scene under one camera for the drawing, UI and visibility tests, and pixel reading.

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/looks.h"
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace rendertest {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Looks::clear();
        engine::Trace::collect(true);
        engine::Trace::clearCollected();
    }
    void TearDown() override {
        engine::Trace::collect(false);
        engine::Looks::clear();
    }

    // A camera at the origin showing 5 units above and below: 72 pixels per unit.
    engine::Camera& addCamera(engine::Vec3 at = {0, 0, -10}, engine::Color background = {0, 0, 1, 1}) {
        engine::GameObject& object = scene.create("Camera");
        object.transform().setPosition(at);
        auto& camera = object.addComponent<engine::Camera>();
        camera.setBackground(background);
        return camera;
    }
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) scene.runFrame(1.0f / 60.0f);
    }

    engine::Scene scene{"Test"};
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb pixel(SDL_Surface* surface, int x, int y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = *reinterpret_cast<Uint32*>(row + x * surface->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return {r, g, b};
}

}  // namespace rendertest
